// A frame's tween and animator step with many of them running, as a busy menu or level has.
#include <benchmark/benchmark.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace holdout {
namespace {

struct World {
    Engine engine;
    World() {
        engine.AddSystem<TweenSystem>();
        engine.scenes().Register({"Bench", 0, {}});
        engine.scenes().LoadSceneNow("Bench");
    }
    // Dereferences the active scene, so it may be called only after the constructor has loaded
    // "Bench".
    Scene& scene() { return *engine.scenes().activeScene(); }
};

void BM_TweenFrame(benchmark::State& state) {
    World world;
    // Each tween gets its own object and lasts 1e9 seconds; at 1/60 s a frame that is about 6e10
    // frames, so none finishes while being timed.
    for (int i = 0; i < state.range(0); ++i)
        Tweens::Scale(world.scene().CreateObject("panel"), {2, 2}, 1e9f).SetEase(Ease::OutBack);
    for (auto _ : state) world.engine.Step(1.0 / 60);
    // Counts one item per tween per frame, so the rate compares across sizes: 500 iterations with
    // 1000 tweens give 500,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000);

void BM_AnimatorFrame(benchmark::State& state) {
    World world;
    // Fetched once and handed to every Animator, so the lookup is not repeated per object.
    auto gate = AnimatorControllerLibrary::Shared().Get("Gate").controller;
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& root = world.scene().CreateObject("Gate");
        world.scene().CreateObject("Left", &root.transform());
        world.scene().CreateObject("Right", &root.transform());
        animators.push_back(&root.AddComponent<Animator>(gate));
    }
    // One step runs before the trigger is set and one after it, both outside the timed loop, so
    // start-up and the first response to "In" are not measured.
    world.engine.Step(1.0 / 60);
    for (Animator* a : animators) a->SetTrigger("In");
    world.engine.Step(1.0 / 60);
    for (auto _ : state) world.engine.Step(0);  // no time passes: every frame poses the start of the clip
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace holdout
