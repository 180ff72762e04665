// What a spawn costs: a reused instance against one built anew from its template.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/Pool.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Stands in for a projectile's component: both fields start at 0 and take 10 and 8 from kBullet
// through the reader below.
struct Shell : Component {
    float speed = 0;
    int damage = 0;
};
// Registered during static initialisation, before any World loads the template; the name must
// match the "type" in kBullet.
const ComponentRegistration<Shell> shellKind("BenchShell", [](Shell& s, FieldReader& f) {
    f.Read("speed", s.speed);
    f.Read("damage", s.damage);
});

// A projectile as the towers fire them: a component with fields and two child sprites.
constexpr const char* kBullet = R"({"components": [{"type": "BenchShell", "speed": 10, "damage": 8}],
  "children": [{"name": "Sprite"}, {"name": "Trail", "active": false}]})";

// Member order matters: pool is a reference obtained from engine, so engine must come first, and
// folder is destroyed last, after the engine that loaded a template from it.
struct World {
    testing::TempFolder folder;
    Engine engine;
    Pool& pool = engine.AddSystem<Pool>();
    World() {
        engine.scenes().Register({"Bench", 0, {}});
        engine.scenes().LoadSceneNow("Bench");
        pool.templates().LoadFile(folder.Write("Bullet.json", kBullet));
    }
};

void BM_SpawnReleaseReused(benchmark::State& state) {
    World world;
    // Each pass releases what it spawned, so one bullet at most is out at a time and later spawns
    // can reuse it.
    for (auto _ : state) {
        GameObject* bullet = world.pool.Spawn("Bullet", {1, 2}, 30);
        world.pool.Release(*bullet);
    }
}
BENCHMARK(BM_SpawnReleaseReused);

void BM_InstantiateFromTemplate(benchmark::State& state) {
    World world;
    int made = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.pool.Instantiate("Bullet", {1, 2}, 30));
        // Nothing is released here, so instances pile up; after every 1000 they are destroyed and
        // a step is run with the timer paused, keeping the cleanup out of the result.
        if (++made % 1000 == 0) {
            state.PauseTiming();
            for (const auto& o : world.engine.scenes().activeScene()->objects()) Destroy(*o);
            world.engine.Step(1.0 / 60);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_InstantiateFromTemplate);

}  // namespace
}  // namespace holdout
