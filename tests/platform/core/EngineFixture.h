#pragma once
// An engine with one empty active scene, stepped at 60 frames per second.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace holdout::testing {

struct EngineFixture : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine: its shutdown still reports
    Engine engine;
    Scene* scene = nullptr;

    static constexpr double kDt = 1.0 / 60;

    void SetUp() override {
        engine.scenes().Register({"Test", 0, {}});
        engine.scenes().LoadSceneNow("Test");
        scene = engine.scenes().activeScene();
    }
    void Frame() { engine.Step(kDt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Steps until `seconds` of real time have passed.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / kDt + 0.5)); }
};

}  // namespace holdout::testing
