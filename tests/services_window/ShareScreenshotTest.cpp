// Sharing a picture of the game from its real window: the leaderboards as the player sees them,
// saved as PNG into the pictures folder, the share text on the window's clipboard, the folder
// handed to the opener and a notice naming the file.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/scenes/GameMenuScene.h"
#include "app/scenes/LeaderboardScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/Window.h"
#include "platform/services/DesktopSharing.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "store/AllServicesControls.h"
#include "support/TempFolder.h"

namespace holdout::testing {
namespace {

// Counts the different colours among every 97th pixel, enough to tell a drawn picture from a blank
// one. A file that cannot be loaded gives 0, which fails the caller's check. 97 does not divide
// common widths, so the samples shift from row to row: at a width of 640 the first row ends with
// column 582 and the next starts at column 39.
std::size_t SampledColours(const std::string& png) {
    SDL_Surface* image = IMG_Load(png.c_str());
    if (!image) return 0;
    // With 32 bits a pixel, each one is a single Uint32 and the rows follow each other without
    // padding, so one index can run over the whole picture.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    for (int i = 0; i < rgba->w * rgba->h; i += 97) colours.insert(pixels[i]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    return colours.size();
}

// Gathers the log for as long as it lives. The sink holds this object's address, so it must stay
// where it was built.
struct LogText {
    LogText() : sink(Log::AddSink([this](const LogLine& line) { text += line.text + "\n"; })) {}
    ~LogText() { Log::RemoveSink(sink); }
    // Declared before sink, so it already exists when the sink that appends to it is registered.
    std::string text;
    int sink;
};

TEST(ShareScreenshot, SavesANonBlankPictureWhereTheNoticeSaysAndPutsTheTextOnTheClipboard) {
    TempFolder dir;
    // Sends the pictures into the temporary folder instead of the user's own; it has to be set
    // before anything is shared.
    setenv("XDG_PICTURES_DIR", (dir / "pictures").c_str(), 1);
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    ProfileStore::WriteInt("FirstOnApp", 1);
    {
        // The inner block destroys the window and the engine while the store and its database are
        // still there.
        Engine engine;
        std::string error;
        std::unique_ptr<Window> window = Window::Open(engine, {}, error);
        ASSERT_TRUE(window) << error;
        AddGameSystems(engine);
        std::vector<std::string> opened;
        // The picture and the clipboard are real, but the opener only records the address, so no
        // file manager starts, and the clock stands still.
        DesktopSharing sharing({[&](const std::string& png) {
                                    window->Screenshot(png);
                                    return true;
                                },
                                [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                                [&](const std::string& url) {
                                    opened.push_back(url);
                                    return true;
                                },
                                [] { return 1'800'000'000LL; }});
        ScreenshotSharing::Install(&sharing);
        engine.scenes().Register({"GameMenu", 0, BuildGameMenuScene});
        ASSERT_TRUE(engine.scenes().LoadSceneNow("GameMenu"));
        for (int i = 0; i < 10; ++i) window->Frame(1.0 / 60);
        ASSERT_TRUE(OpenLeaderboardScreen());
        AllServicesControls& hub = *AllServicesControls::Instance();
        hub.UrlStore = "https://store.example/holdout";
        // Created after the scene has loaded, so it holds only what is logged from the share on.
        LogText log;
        hub.ShareScreenshot();
        for (int i = 0; i < 5; ++i) window->Frame(1.0 / 60);

        ASSERT_FALSE(hub.TwoStepScreenshotPath.empty());
        std::filesystem::path picture = hub.TwoStepScreenshotPath;
        EXPECT_EQ(picture.parent_path(), dir / "pictures" / "Holdout");
        EXPECT_EQ(picture.extension(), ".png");
        // rfind from position 0 can match only at the very start, which makes this a test of the
        // prefix.
        EXPECT_EQ(picture.filename().string().rfind("screenshot-", 0), 0u) << picture;
        EXPECT_GT(SampledColours(picture.string()), 10u) << "the leaderboards, not a cleared frame";
        EXPECT_NE(log.text.find("Screenshot saved: " + picture.string()), std::string::npos) << log.text;
        // The link at the end is the UrlStore set above.
        const std::string text =
            "The only way to survive, is to fight to the last breath! | Link Download: https://store.example/holdout";
        EXPECT_EQ(hub.ShareContent, text);
        // SDL hands over an allocated string, which the caller has to release with SDL_free.
        char* clipboard = SDL_GetClipboardText();
        EXPECT_EQ(std::string(clipboard), text);
        SDL_free(clipboard);
        // The opener is called once, with the folder and not the picture itself.
        EXPECT_EQ(opened, std::vector<std::string>{"file://" + (dir / "pictures" / "Holdout").string()});
        // sharing is local to this block, so it is withdrawn before it is destroyed; the installed
        // pointer would dangle otherwise.
        ScreenshotSharing::Install(nullptr);
    }
    ProfileStore::Uninstall();
    unsetenv("XDG_PICTURES_DIR");
}

TEST(ShareScreenshot, WithoutASharingServiceNothingIsSavedAndThePlayerIsNotTold) {
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    {
        Engine engine;
        std::string error;
        std::unique_ptr<Window> window = Window::Open(engine, {}, error);
        ASSERT_TRUE(window) << error;
        AddGameSystems(engine);
        engine.scenes().Register({"GameMenu", 0, BuildGameMenuScene});
        ASSERT_TRUE(engine.scenes().LoadSceneNow("GameMenu"));
        // No sharing is installed in this test, and the one above withdrew its own, so the share
        // below meets only the default.
        LogText log;
        AllServicesControls::Instance()->ShareScreenshot();  // the stand-in takes no picture
        // Runs as many frames as the test above, so a notice that came late would still be caught.
        for (int i = 0; i < 5; ++i) window->Frame(1.0 / 60);
        EXPECT_TRUE(AllServicesControls::Instance()->TwoStepScreenshotPath.empty());
        EXPECT_EQ(log.text.find("Screenshot saved"), std::string::npos);
    }
    ProfileStore::Uninstall();
}

}  // namespace
}  // namespace holdout::testing
