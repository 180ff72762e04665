#pragma once
// An engine with an HTTP client, stepped frame by frame in real time until a condition holds.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/core/EngineFixture.h"
#include "platform/http/HttpClient.h"

namespace holdout::testing {

struct HttpFixture : EngineFixture {
    HttpClient* http = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        http = &engine.AddSystem<HttpClient>();
    }
    // Closes the client's kept-alive connections before any test server stops and waits on them.
    void TearDown() override { engine.Shutdown(); }

    // Frames 2 ms apart until `done` or `seconds` of wall time; false on running out of time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return true;
    }
    void StepFor(double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        StepUntil([&] { return std::chrono::steady_clock::now() > until; }, seconds + 1);
    }
};

}  // namespace holdout::testing
