/*
 * Drives a real SDL window from end to end: tests push made-up SDL events into the event queue,
 * run a frame, and then look at UI state, the texture count or a saved PNG. The window is only
 * ever advanced by the test, so a change is checked after the frame that follows it. The fixture's
 * tests get a fresh engine, window and demo scene each, while the later tests build their own to
 * try other options and shapes. UI points start at the bottom left and SDL's at the top left, so y
 * is turned over wherever an event is built.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/AppLifecycle.h"
#include "platform/render/Screen.h"
#include "platform/sdl/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoint.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// A real window (under Xvfb in the test run) showing the demo scene.
struct ScreenFixture : ::testing::Test {
    // Declared before the window that is opened on it: members are destroyed in reverse order, so
    // the window goes while its engine still exists.
    Engine engine;
    std::unique_ptr<Window> window;
    DemoScene demo;

    void SetUp() override {
        std::string error;
        window = Window::Open(engine, {}, error);
        ASSERT_TRUE(window) << error;
        // The builder runs inside LoadSceneNow, so `demo` holds the scene's objects only after the
        // next line has succeeded.
        engine.scenes().Register({"Demo", 0, [this](Scene& s) { demo = BuildDemoScene(s); }});
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Demo"));
        Frame();
    }
    // A fixed step, not measured time, so the game time a test sees does not depend on the
    // machine's speed.
    void Frame() { window->Frame(1.0 / 60); }
    // An SDL mouse event at a screen point (bottom-left origin) in window coordinates.
    void Mouse(Uint32 type, Vec2 at) {
        // Every type other than SDL_MOUSEMOTION is filled in as a left button event, so pass only
        // motion, button down or button up.
        SDL_Event e{};
        e.type = type;
        // Fractions are cut off, then y is turned over: in a window 720 high, a point at y 700
        // becomes SDL's y 20.
        int x = static_cast<int>(at.x), y = Screen::height() - static_cast<int>(at.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window->sdlWindow());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window->sdlWindow());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL_PushEvent gives 1 when queued, 0 when filtered out and a negative number on error. A
        // failed ASSERT here leaves this helper only; the test itself goes on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // The press and the release get a frame each, so the UI sees the button held before it sees it
    // let go. The motion comes first, so the pointer is already in place for the press.
    void Click(Vec2 at) {
        Mouse(SDL_MOUSEMOTION, at);
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    void TypeText(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window->sdlWindow());
        // The event holds a fixed array, so a longer text is cut to fit with its terminating null.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void Key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window->sdlWindow());
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = code;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
};

using Screen_ = ScreenFixture;

TEST_F(Screen_, MouseClickThroughSdlRunsTheButtonHandler) {
    int clicks = 0;
    demo.play->onClick.Add([&] {
        ++clicks;
        demo.status->text = "Clicked";
    });
    Vec2 centre = *ScreenCentreOf(demo.play->gameObject());
    Click(centre + Vec2{300, 0});  // beside the panel: nothing
    EXPECT_EQ(clicks, 0);
    Click(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(demo.status->text, "Clicked");
}

// The expected text step by step: "ab1c" passes as ABC, "d2" adds D, and the backspace takes D
// away again, which leaves ABC. Escape must then leave that text as it is.
TEST_F(Screen_, SdlTextEventsPassTheFieldsFilter) {
    // Rejects digits, upper-cases letters.
    demo.email->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        // Returning 0 drops the character.
        if (c >= '0' && c <= '9') return 0;
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    };
    Click(*ScreenCentreOf(demo.email->gameObject()));
    ASSERT_TRUE(demo.email->isFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    TypeText("ab1c");
    TypeText("d2");
    Frame();
    Key(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(demo.email->text(), "ABC");
    Key(SDLK_ESCAPE);
    Frame();
    EXPECT_EQ(demo.email->text(), "ABC");
}

TEST_F(Screen_, ScreenshotIsAPngThatIsNotBlank) {
    testing::TempFolder folder;
    auto path = folder / "shot.png";
    // This only asks for the picture; the frame after it writes the file, so the PNG cannot be
    // loaded before that.
    window->Screenshot(path.string());
    Frame();
    SDL_Surface* image = IMG_Load(path.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);
    // Converted to four bytes a pixel whatever the PNG holds, so that the loop below can read each
    // pixel as one Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    auto* pixels = static_cast<Uint32*>(rgba->pixels);
    // Looks at roughly 9,500 of the 921,600 pixels. As 97 does not divide the width of 1280, the
    // samples move across the columns from row to row rather than staying on a few of them.
    for (int i = 0; i < rgba->w * rgba->h; i += 97) colours.insert(pixels[i]);
    EXPECT_GT(colours.size(), 50u);  // grass, path, towers, text: many colours, not a cleared frame
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    // Copied out while the temporary folder still exists; a picture from an earlier run is
    // overwritten.
    if (const char* keep = std::getenv("HOLDOUT_KEEP_SCREENSHOT")) {
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    }
}

// A phone's tap arrives as a finger, in window fractions; it clicks like the mouse does.
TEST_F(Screen_, AFingerTapThroughSdlRunsTheButtonHandler) {
    int clicks = 0;
    demo.play->onClick.Add([&] { ++clicks; });
    Vec2 at = *ScreenCentreOf(demo.play->gameObject());
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = at.x / static_cast<float>(Screen::width());
        // Fractions run from 0 to 1 from the top left: in a window of 1280 x 720, the point (640,
        // 180) becomes (0.5, 0.75). Both events carry the same finger id, so the second lifts the
        // finger that the first put down.
        e.tfinger.y = 1 - at.y / static_cast<float>(Screen::height());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
    }
    EXPECT_EQ(clicks, 1);
}

// The system's low-memory warning (only a phone raises it) lets the drawing's textures go; the
// next frame drawn makes again what it shows.
TEST_F(Screen_, LowMemoryDropsTheCachedTexturesAndTheNextFrameDrawsAgain) {
    Frame();
    // First used to show that there is something to drop; the handler below then overwrites it
    // with the count at the moment of the warning.
    std::size_t atWarning = window->cachedTextures();
    ASSERT_GT(atWarning, 0u);
    AppLifecycle::onLowMemory().Add([&] { atWarning = window->cachedTextures(); }, &atWarning);  // after the window's
    SDL_Event e{};
    e.type = SDL_APP_LOWMEMORY;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Frame();
    // The handler list is reached through a static call and outlives this test, while the handler
    // writes to a local variable. It must be removed, by the address it was added under, before
    // that variable goes.
    AppLifecycle::onLowMemory().RemoveFirstOf(&atWarning);
    EXPECT_EQ(atWarning, 0u);
    Mouse(SDL_MOUSEMOTION, {10, 10});  // input has the next frame drawn
    Frame();
    EXPECT_GT(window->cachedTextures(), 0u);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(RunWindowed, RunsItsFramesAndSavesTheLastOne) {
    Engine engine;
    engine.scenes().Register({"Demo", 0, [](Scene& s) { BuildDemoScene(s); }});
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Demo"));
    testing::TempFolder folder;
    auto path = folder / "shot.png";
    WindowOptions options;
    options.frames = 5;
    options.screenshotPath = path.string();
    EXPECT_EQ(RunWindowed(engine, options), 0);
    EXPECT_EQ(engine.clock().frameCount(), 5);
    EXPECT_GT(std::filesystem::file_size(path), 10000u);

    // A second window on the same engine draws through the same passes.
    options.screenshotPath = "/nonexistent-folder/shot.png";
    // The picture cannot be saved, which makes the result 1, yet all five frames still run: the
    // engine's clock goes on from 5 to 10.
    EXPECT_EQ(RunWindowed(engine, options), 1);
    EXPECT_EQ(engine.clock().frameCount(), 10);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// A 4:3 tablet and a 21:9 phone: the HUD keeps to its corners and the panel stays whole on screen.
TEST(PhoneShapes, HudKeepsToTheCornersAtEveryAspectRatio) {
    for (auto [w, h] : {std::pair{960, 720}, std::pair{1260, 540}}) {
        Engine engine;
        std::string error;
        WindowOptions options;
        options.width = w;
        options.height = h;
        auto window = Window::Open(engine, options, error);
        ASSERT_TRUE(window) << error;
        DemoScene demo;
        engine.scenes().Register({"Demo", 0, [&](Scene& s) { demo = BuildDemoScene(s); }});
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Demo"));
        window->Frame(1.0 / 60);
        ASSERT_EQ(Screen::width(), w);
        Rect coin = GameObject::Find("coin")->GetComponent<RectTransform>()->ScreenRect();
        // The HUD's margins scale with the height: 22 and 16 at 720 become 16.5 and 12 at 540, so
        // the coin's top is expected near 528 there. The tolerance is 8 pixels either way.
        EXPECT_NEAR(coin.min.x, 22 * h / 720.0f, 8) << w << "x" << h;
        EXPECT_NEAR(coin.max.y, h - 16 * h / 720.0f, 8) << w << "x" << h;
        Rect panel = GameObject::Find("panel_Demo")->GetComponent<RectTransform>()->ScreenRect();
        // Two opposite corners inside the screen are enough to show that the whole rectangle is
        // inside.
        EXPECT_TRUE(Rect({0, 0}, {float(w), float(h)}).Contains(panel.min)) << w << "x" << h;
        EXPECT_TRUE(Rect({0, 0}, {float(w), float(h)}).Contains(panel.max)) << w << "x" << h;
        if (const char* keep = std::getenv("HOLDOUT_KEEP_SCREENSHOT")) {
            window->Screenshot(std::string(keep) + "-" + std::to_string(w) + ".png");
            window->Frame(1.0 / 60);
        }
    }
}

}  // namespace
}  // namespace holdout
