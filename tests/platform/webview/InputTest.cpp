#include <gtest/gtest.h>

#include "WebViewFixture.h"

// After the test headers: X11's macros (None, Bool...) clash with names in them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace holdout {
namespace {

using testing::WebViewFixture;

// The player clicks into the page and types: a payment page needs the keyboard and the mouse,
// which go to the page and not to the game.
struct InputFixture : WebViewFixture {
    Display* display = nullptr;

    void SetUp() override {
        WebViewFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
        WebViewFixture::TearDown();
    }
    // A click at a point of the game window.
    void Click(int x, int y) {
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(window, &wx, &wy);
        XTestFakeMotionEvent(display, -1, wx + x, wy + y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
    }
    void Type(const std::string& text) {
        for (char c : text) {
            KeyCode key = XKeysymToKeycode(display, static_cast<KeySym>(c));
            XTestFakeKeyEvent(display, key, True, CurrentTime);
            XTestFakeKeyEvent(display, key, False, CurrentTime);
        }
        XFlush(display);
    }
    std::string Evaluate(const std::string& script) {
        std::string value;
        bool done = false;
        view->EvaluateJavaScript(script, [&](const WebScriptResult& r) {
            value = r.data;
            done = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        return value;
    }
};

TEST_F(InputFixture, ClicksAndKeysReachThePage) {
    server.routes().Get("/form", [](const httplib::Request&, httplib::Response& r) {
        testing::Page(r, "<input id='email' style='position:absolute;left:0;top:0;width:200px;height:60px'>");
    });
    view->SetRect({100, 100, 300, 200});
    view->Show();
    LoadAndWait("/form");
    int sdlKeys = 0;
    ASSERT_TRUE(PumpUntil(
        [&] {
            Click(150, 130);
            Type("abc");
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_KEYDOWN) ++sdlKeys;
            return Evaluate("document.getElementById('email').value").find("abc") != std::string::npos;
        },
        15));
    EXPECT_EQ(sdlKeys, 0) << "the game saw keys typed into the page";
}

}  // namespace
}  // namespace holdout
