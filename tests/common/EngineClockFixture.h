#pragma once
// An engine with one empty scene, stepped on a fixed clock.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace holdout {

struct EngineClockFixture : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.scenes().Register({"Test", 0, {}});
        engine.scenes().LoadSceneNow("Test");
    }
    // Steps frames of `dt` real seconds until `seconds` have passed.
    void Run(double seconds, double dt = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.Step(dt);
    }
};

}  // namespace holdout
