#pragma once
// The card form in a real window against the payment sandbox: every frame is the window's own
// (SDL's events in, the screens drawn), a success credits the pack through the services hub into
// the profile, and a test that needs the payment page shows it in WebKitGTK inside the window.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "payment/CardFormFixture.h"
#include "platform/sdl/Window.h"
#include "platform/window/WindowOptions.h"
#include "platform/sdl/X11Window.h"
#include "platform/webview/HelperWebViewFactory.h"
#include "platform/ui/Label.h"  // the form's fields hold labels
#include "platform/webview/WebViewHost.h"
#include "store/AllServicesControls.h"
#include "store/InAppPurchasing.h"

namespace holdout::testing {

struct CardWindowFixture : CardFormFixture {
    std::unique_ptr<Window> window;

    void SetUp() override {
        PaymentFixture::SetUp();
        StartCard();
        WindowOptions options;
        options.width = 960;
        options.height = 540;
        options.vsync = false;
        std::string error;
        window = Window::Open(engine, options, error);
        ASSERT_TRUE(window) << error;
        GameObject& hub = scene->CreateObject("AllServicesControls");
        hub.AddComponent<AllServicesControls>();
        hub.AddComponent<InAppPurchasing>();
        Frame();
    }
    void TearDown() override {
        window.reset();
        CardFormFixture::TearDown();
    }

    // WebKitGTK embedded in the window; false when this build has no web view helper.
    bool ShowPagesInTheWindow() {
        if (HelperWebViewFactory::BuiltHelper().empty()) return false;
        engine.AddSystem<WebViewHost>(
            std::make_unique<HelperWebViewFactory>(HelperWebViewFactory::BuiltHelper(), X11WindowId(window->sdlWindow())));
        return true;
    }

    // The window's frames, each as long as the wall time since the last, until `done` or
    // `seconds` of wall time; false on running out of time.
    bool Until(const std::function<bool()>& done, double seconds = 20) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        auto last = Clock::now();
        while (!done()) {
            if (Clock::now() > deadline) return false;
            SDL_Delay(2);
            const auto now = Clock::now();
            window->Frame(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        return true;
    }
    void WindowFramesFor(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        Until([&] { return std::chrono::steady_clock::now() > until; }, seconds + 1);
    }
};

}  // namespace holdout::testing
