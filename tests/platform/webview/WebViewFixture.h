#pragma once
// A real helper (WebKitGTK) embedded in a real SDL window on the test display, loading pages
// from a cpp-httplib server on loopback. Waits pump the views until a condition holds or a
// deadline passes, never for a fixed time.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/http/LoopbackServer.h"
#include "platform/sdl/X11Window.h"
#include "platform/webview/HelperWebView.h"
#include "platform/webview/HelperWebViewFactory.h"

namespace holdout::testing {

inline void Page(httplib::Response& reply, const std::string& body) {
    reply.set_content(
        "<!DOCTYPE html><html><head><title>Checkout</title></head>"
        "<body style='margin:0;background:#00ff00'>" +
            body + "</body></html>",
        "text/html");
}

struct WebViewFixture : ::testing::Test {
    LoopbackServer server;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<HelperWebViewFactory> factory;
    std::unique_ptr<WebView> view;
    std::vector<std::string> log;
    int logSink = 0;

    void SetUp() override {
        if (HelperWebViewFactory::BuiltHelper().empty())
            GTEST_SKIP() << "built without WebKitGTK: no web view helper";
        auto& routes = server.routes();
        routes.Get("/page",
                   [](const httplib::Request&, httplib::Response& r) { Page(r, "<p>pay here</p>"); });
        routes.Get("/landed", [](const httplib::Request&, httplib::Response& r) { Page(r, "<p>paid</p>"); });
        routes.Get("/pay", [](const httplib::Request&, httplib::Response& r) {
            r.status = 303;
            r.set_header("Location", "/landed?order=7#paid");
        });
        server.Start();
        logSink = Log::AddSink([this](const LogLine& line) { log.push_back(line.text); });
        window = SDL_CreateWindow("web view test", 0, 0, 640, 480, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        Paint();
        factory =
            std::make_unique<HelperWebViewFactory>(HelperWebViewFactory::BuiltHelper(), X11WindowId(window));
        std::string error;
        view = factory->Create(error);
        ASSERT_TRUE(view) << error;
    }
    void TearDown() override {
        view.reset();
        factory.reset();
        if (logSink) Log::RemoveSink(logSink);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    HelperWebView& helper() { return dynamic_cast<HelperWebView&>(*view); }

    // The game's own picture under the page: red.
    void Paint() {
        SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }

    // Pumps and draws as a frame loop would until `done` holds; false after `seconds`.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 30) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            factory->Pump();
            SDL_PumpEvents();
            Paint();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Loads `path` and waits for the page to finish; the address it finished on.
    std::string LoadAndWait(const std::string& path) {
        std::string finished;
        auto id = view->pageFinished.Add([&](const std::string& url) { finished = url; });
        view->Load(server.Url(path));
        bool arrived = PumpUntil([&] { return !finished.empty(); });
        view->pageFinished.Remove(id);
        EXPECT_TRUE(arrived) << "no page finished for " << path;
        return finished;
    }
};

}  // namespace holdout::testing
