#pragma once
// An engine with an HTTP client, stepped frame by frame in real time until a condition holds:
// the engine's real-time clock then agrees with the wall clock that time-outs run on.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/core/EngineFixture.h"
#include "platform/http/HttpClient.h"

namespace holdout::testing {

struct HttpFixture : EngineFixture {
    HttpClient* http = nullptr;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();

    void SetUp() override {
        EngineFixture::SetUp();
        http = &engine.AddSystem<HttpClient>();
    }
    // Closes the client's kept-alive connections before any test server stops and waits on them.
    void TearDown() override { engine.Shutdown(); }

    // Frames about 2 ms apart, each as long as the wall time since the last one, until `done`
    // or `seconds` of wall time; false on running out of time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RealFrame();
        }
        return true;
    }
    void RealFrame() {
        auto now = std::chrono::steady_clock::now();
        engine.Step(std::chrono::duration<double>(now - lastFrame).count());
        lastFrame = now;
    }
    void StepFor(double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        StepUntil([&] { return std::chrono::steady_clock::now() > until; }, seconds + 1);
    }
};

}  // namespace holdout::testing
