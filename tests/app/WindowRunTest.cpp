// The game in its real window, on a virtual display when there is no desktop.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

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

// The first 20 seconds of a level undrawn, then the window: up to there the game is the headless
// run's, object for object, and the window draws on from it.
TEST(WindowRun, AFastForwardPlaysAsAHeadlessRunThenTheWindowTakesOver) {
    holdout::testing::TempFolder dir;
    std::ofstream(dir / "script.txt") << "1g drag Gun1 Slot2\n2g drag Gun1 Slot4\n8g speed 2\n19 dump " << (dir / "d.json").string() << "\n";
    const std::string level = " --scene 1 --set Grade=1 --set NumberGun=10000 --script " + (dir / "script.txt").string();
    nlohmann::json dumps[2];
    for (int window : {0, 1}) {
        std::string shot = (dir / "shot.png").string();
        std::string args = window ? "--profile " + (dir / "w.db").string() + level + " --seconds 21 --fast-forward 20 --screenshot " + shot
                                  : "--headless --profile " + (dir / "h.db").string() + level + " --seconds 20";
        holdout::testing::ProcessResult run = holdout::testing::RunHoldout(args, window ? DisplayPrefix() : "");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        dumps[window] = nlohmann::json::parse(std::ifstream(dir / "d.json"));
        if (window) {
            EXPECT_GT(SampledColours(shot), 10u);
        }
    }
    EXPECT_EQ(dumps[1]["objects"], dumps[0]["objects"]);
    EXPECT_EQ(dumps[1]["frame"], dumps[0]["frame"]);
    EXPECT_EQ(dumps[1]["time"], dumps[0]["time"]);
}

}  // namespace
