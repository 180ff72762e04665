/*
 * Checks that the window skips drawing while nothing on screen can have changed. The fixture first
 * runs frames until one is not shown, so that events from the display cannot be taken for the
 * test's own. The test then makes one change at a time and expects exactly one drawn frame for it,
 * followed by a skipped one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdl/Window.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Set anew each time a scene is built, so after a load it points at that scene's label and not at
// the one before.
Label* status = nullptr;

void BuildStill(Scene& scene) {
    GameObject& canvas = CreateCanvas(scene, "Canvas");
    status = &CreateUiObject("Status", canvas.transform(), {400, 60}).AddComponent<Label>("Ready", 30);
}

struct StillPicture : ::testing::Test {
    Engine engine;
    std::unique_ptr<Window> window;

    void SetUp() override {
        std::string error;
        window = Window::Open(engine, {}, error);
        ASSERT_TRUE(window) << error;
        engine.scenes().Register({"Still", 0, BuildStill});
        engine.scenes().Register({"Other", 1, BuildStill});
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Still"));
        // The display's own first events (shown, exposed, focus) each have a frame drawn.
        for (int i = 0; i < 100 && Shown(); ++i) SDL_Delay(5);
    }
    // Each call runs a frame, so asking twice tells about two different frames.
    bool Shown() {
        window->Frame(1.0 / 60);
        return window->lastFrameShown();
    }
    void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL's motion, key and window events all keep the window's id in the same place, so this
        // one field serves every type pushed here.
        e.window.windowID = SDL_GetWindowID(window->sdlWindow());
        e.window.event = windowEvent;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

TEST_F(StillPicture, IsNotDrawnAgainUntilInputAWindowChangeANewPictureASceneOrAScreenshot) {
    testing::TempFolder folder;
    auto shot = folder / "still.png";
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Run in this order against one window, each case starting from the still picture that the
    // last one left.
    const Case cases[] = {
        {"pointer moved", [&] { Push(SDL_MOUSEMOTION); }},
        {"key pressed", [&] { Push(SDL_KEYDOWN); }},
        {"window exposed", [&] { Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED); }},
        {"window resized", [&] { Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED); }},
        {"text changed", [&] { status->text = "Go"; }},
        {"new scene", [&] { engine.scenes().LoadSceneNow("Other"); }},
        {"screenshot", [&] { window->Screenshot(shot.string()); }},
    };
    EXPECT_FALSE(Shown()) << "nothing changed";
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(Shown()) << c.what;
        EXPECT_FALSE(Shown()) << "after " << c.what;
    }
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
}  // namespace holdout
