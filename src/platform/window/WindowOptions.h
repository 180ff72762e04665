#pragma once
// How the desktop window runs: its size, how long, and what it leaves behind.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace holdout {

// The fastest driver where the game runs: on the desktop SDL's own software renderer, which draws
// this game's frames faster than OpenGL on a GPU-less machine (Mesa's llvmpipe); SDL's pick on
// phones.
inline std::string DefaultRenderDriver() {
#ifdef __ANDROID__
    return "";
#else
    return "software";
#endif
}

struct WindowOptions {
    std::string title = "Holdout";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    int maxFramesPerSecond = 240;  // a cap for displays without vsync (Xvfb); 0 runs flat out
    int menuFramesPerSecond = 30;  // what a moving menu needs
    // How often game time goes on while the picture stands still and no input comes.
    int idleTicksPerSecond = 30;
    std::function<bool()> showsMenu;  // whether the menu rate applies now; unset: never
    // SDL's render driver ("software", "opengl", ...); SDL_RENDER_DRIVER in the environment wins.
    std::string renderDriver = DefaultRenderDriver();
    std::optional<double> seconds;  // real seconds to run, then quit
    std::optional<long long> frames;
    std::optional<std::string> screenshotPath;  // saved from the last frame before quitting
    std::filesystem::path rasterFolder;  // sprite rasters kept between runs; empty: none kept
};

}  // namespace holdout
