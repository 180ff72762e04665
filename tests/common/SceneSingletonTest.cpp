/*
 * Follows one scene singleton through its life: the first component becomes the instance, a second
 * one is gone after a frame, and the first outlasts a scene change until its own object is
 * destroyed. The steps share one engine and build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "common/EngineClockFixture.h"
#include "common/SceneSingleton.h"
#include "platform/core/Scene.h"

namespace holdout {
namespace {

struct Dispatcher : SceneSingleton<Dispatcher> {
    void InitInstance() override { ++inits; }
    int inits = 0;
};

using SceneSingletons = EngineClockFixture;

TEST_F(SceneSingletons, SecondObjectDestroysItselfAndTheFirstSurvivesSceneLoads) {
    engine.scenes().Register({"Other", 1, {}});
    Scene& scene = *engine.scenes().activeScene();
    GameObject& first = scene.CreateObject("First");
    Dispatcher& kept = first.AddComponent<Dispatcher>();
    EXPECT_EQ(Dispatcher::Instance(), &kept);
    EXPECT_EQ(kept.inits, 1);

    GameObject& second = scene.CreateObject("Second");
    Dispatcher& extra = second.AddComponent<Dispatcher>();
    EXPECT_EQ(extra.inits, 0) << "the duplicate does no creation work";
    // Watches the object through a reference that can report its end, because `second` must not be
    // touched once the step has destroyed it.
    ObjectRef secondRef(second);
    EXPECT_EQ(extra.inits, 0) << "the duplicate does no creation work";
    engine.Step(0.1);
    EXPECT_FALSE(secondRef.Alive());
    EXPECT_EQ(Dispatcher::Instance(), &kept);

    engine.scenes().LoadSceneNow("Other");
    engine.Step(0.1);
    EXPECT_EQ(Dispatcher::Instance(), &kept) << "the instance lives in the persistent scene";

    Destroy(first);
    engine.Step(0.1);
    EXPECT_EQ(Dispatcher::Instance(), nullptr);
}

}  // namespace
}  // namespace holdout
