// The game in its real window, on a virtual display when there is no desktop.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace {

// The software renderer and no sound device, so every machine draws the same; the desktop
// libraries keep state until exit that the leak checker would blame on the game.
std::string DisplayPrefix() {
    std::string prefix = "ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ";
    const char* display = std::getenv("DISPLAY");
    return display && *display ? prefix : prefix + "xvfb-run -a -s '-screen 0 1280x720x24' ";
}

// Distinct colours over a sample of the image's pixels: a cleared frame has one.
std::size_t SampledColours(const std::string& png) {
    SDL_Surface* image = IMG_Load(png.c_str());
    if (!image) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    for (int i = 0; i < rgba->w * rgba->h; i += 97) colours.insert(pixels[i]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    return colours.size();
}

TEST(WindowRun, ScreenshotsOfTheMenuAndALevelAreNotBlank) {
    holdout::testing::TempFolder dir;
    for (const char* scene : {"GameMenu", "1"}) {
        std::string shot = (dir / (std::string("scene-") + scene + ".png")).string();
        holdout::testing::ProcessResult run = holdout::testing::RunHoldout(
            "--profile " + (dir / "p.db").string() + " --scene " + scene + " --seconds 2 --screenshot " + shot,
            DisplayPrefix());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_GT(SampledColours(shot), 10u) << scene;
    }
}

}  // namespace
