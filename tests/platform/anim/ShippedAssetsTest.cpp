/*
 * Loads two real animated templates from the asset folder, spawns them through the pool and plays
 * their animations. The tests send the triggers by name and then check event names, state names
 * and child positions, so a change to those in the JSON files has to be matched here.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/EngineFixture.h"
#include "platform/templates/Pool.h"

namespace holdout {
namespace {

struct ShippedAssets : testing::EngineFixture {
    Pool* pool = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        // Load errors are reported without stopping, so a run lists the faults of both templates
        // at once.
        pool = &engine.AddSystem<Pool>();
        // Only the animated templates: the others name component kinds this test does not link.
        for (const char* name : {"NextSceneCanvas", "RewardBurst"})
            for (const DataError& e : pool->templates().LoadFile(AssetPath(std::string("templates/") + name + ".json")))
                ADD_FAILURE() << e.Describe();
    }
    Vec2 At(GameObject& root, const char* path) { return root.transform().Find(path)->localPosition(); }
};

TEST_F(ShippedAssets, GateClosesOnInAndOpensOnOut) {
    GameObject* canvas = pool->Spawn("NextSceneCanvas", {});
    ASSERT_NE(canvas, nullptr);
    Animator* gate = canvas->GetComponentInChildren<Animator>();
    ASSERT_NE(gate, nullptr);
    bool closed = false, opened = false;
    // Handlers are attached before the triggers are set, so the events cannot pass unheard.
    gate->OnEvent("GateClosed", [&] { closed = true; });
    gate->OnEvent("GateOpened", [&] { opened = true; });
    Frame();
    // Open, each half stands 1440 from the middle; closed, 480. The exact comparison works because
    // the clip ends on its last key.
    EXPECT_EQ(At(*canvas, "Gate/Left"), Vec2(-1440, 0));

    gate->SetTrigger("In");
    RunFor(1.0);  // the way home waits a second before opening again
    EXPECT_TRUE(closed);
    EXPECT_EQ(gate->stateName(), "Closed");
    EXPECT_EQ(At(*canvas, "Gate/Left"), Vec2(-480, 0));
    EXPECT_EQ(At(*canvas, "Gate/Right"), Vec2(480, 0));

    gate->SetTrigger("Out");
    RunFor(1.0);
    EXPECT_TRUE(opened);
    EXPECT_EQ(gate->stateName(), "Open");
    EXPECT_EQ(At(*canvas, "Gate/Right"), Vec2(1440, 0));
}

TEST_F(ShippedAssets, RewardBurstShowsOnceOnRunning) {
    GameObject* burst = pool->Spawn("RewardBurst", {});
    ASSERT_NE(burst, nullptr);
    GameObject& sunburst = burst->transform().Find("Sunburst")->gameObject();
    burst->GetComponent<Animator>()->SetTrigger("Running");
    RunFor(0.5);
    EXPECT_TRUE(sunburst.activeSelf());
    EXPECT_NEAR(sunburst.transform().localScale().x, 1.2f, 1e-3f);
    // At 1.5 s in total the burst must have hidden itself and gone back to Idle without a second
    // trigger.
    RunFor(1.0);
    EXPECT_FALSE(sunburst.activeSelf());
    EXPECT_EQ(burst->GetComponent<Animator>()->stateName(), "Idle");
}

}  // namespace
}  // namespace holdout
