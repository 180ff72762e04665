#pragma once
// How the desktop window runs: its size, how long, and what it leaves behind.

#include <optional>
#include <string>

namespace holdout {

struct WindowOptions {
    std::string title = "Holdout";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    int maxFramesPerSecond = 240;  // a cap for displays without vsync (Xvfb); 0 runs flat out
    std::optional<double> seconds;  // real seconds to run, then quit
    std::optional<long long> frames;
    std::optional<std::string> screenshotPath;  // saved from the last frame before quitting
};

}  // namespace holdout
