// The swarm workload on the game's own parts: N enemies (MoveEnemy, a 0.2 circle collider, 100
// health) walk a zig-zag path of 12 waypoints through a 32 x 18 field past M towers (ShootEnemies
// with a 2.5 range trigger, a shot every 0.5 s) firing pooled straight bullets (BulletBehavior,
// speed 30, 10 damage). An enemy at the goal or killed goes back to waypoint 0 with full health.
// Prints the CPU time of this thread per frame over 600 frames after 120 warm-up frames, per enemy
// too, the kills in those frames, and the heap the field took per enemy (its objects, their
// physics and the towers' range lists). Each configuration of the table runs in a fresh process,
// as a level starts in a fresh scene; the table ends with how the cost per enemy grows from
// 10,000 to 40,000 enemies.
//   swarm [--enemies N --towers M] [--frames F]

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "enemies/EnemyLayer.h"
#include "enemies/HealthBar.h"
#include "enemies/MoveEnemy.h"
#include "enemies/SharedPath.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/templates/Pool.h"
#include "platform/tween/TweenSystem.h"
#include "towers/TowerLayer.h"
#include "support/BenchTools.h"

namespace holdout {
namespace {

using bench::IntArg;
using bench::ThreadMs;

constexpr double kDt = 1.0 / 60;
constexpr int kWarmUpFrames = 120;
const Vec2 kPath[] = {{1, 1},  {31, 1},  {31, 4},  {1, 4},   {1, 7},   {31, 7},
                      {31, 10}, {1, 10}, {1, 13}, {31, 13}, {31, 16}, {1, 16}};
constexpr int kWaypoints = sizeof(kPath) / sizeof(kPath[0]);

// After the updates, each enemy the pool has taken back this frame (at the goal, or killed) back
// at waypoint 0 with full health, counted as a kill when its health was gone. The pool hands
// them out again, so no enemy needs a watch of its own.
struct Respawner final : EngineSystem {
    void AfterUpdate() override {
        for (std::size_t n = Pool::Current().WaitingCount("SwarmEnemy"); n > 0; --n) {
            GameObject* back = Pool::Current().Spawn("SwarmEnemy", kPath[0]);
            auto* walker = back->GetComponent<MoveEnemy>();
            walker->currentWaypoint = 0;
            walker->beginMove = 0;
            HealthBar* health = HealthBar::Of(*back);
            if (health->currentHealth <= 0) ++kills;
            health->currentHealth = health->maxHealth;
        }
    }
    long long kills = 0;
};

void BuildField(int enemies, int towers) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> speed(1, 2), along(0, 1);
    std::uniform_int_distribution<int> segment(0, kWaypoints - 2);
    std::vector<Waypoint> points;
    for (Vec2 p : kPath) points.push_back({p, 0});
    SharedPath path(std::move(points));  // one list for all, as a spawner hands out its paths
    for (int i = 0; i < towers; ++i)
        Pool::Current().Spawn("SwarmTower", {1.5f + std::fmod(static_cast<float>(i) * 7.3f, 29.0f),
                                             2.5f + 3.0f * static_cast<float>(i % 5)});
    for (int i = 0; i < enemies; ++i) {
        int s = segment(rng);
        GameObject* enemy = Pool::Current().Spawn("SwarmEnemy", Vec2::Lerp(kPath[s], kPath[s + 1], along(rng)));
        auto* walker = enemy->GetComponent<MoveEnemy>();
        walker->waypoints = path;
        walker->currentWaypoint = s;
        walker->beginMove = 1;  // from where it stands
        walker->speed = walker->speedDefault = speed(rng);
    }
}

struct Result {
    double msPerFrame;
    long long kills;
    double bytesPerEnemy;
};

// Bytes of the heap in use now.
double HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

Result Run(int enemies, int towers, int frames) {
    Engine engine;
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    engine.AddSystem<TweenSystem>();
    Physics2D& physics = engine.AddSystem<Physics2D>();
    IgnoreEnemyPairs(physics);
    IsolateTowerRanges(physics);
    engine.AddSystem<Pool>().templates().LoadDirectory(SWARM_TEMPLATES);
    Respawner& respawner = engine.AddSystem<Respawner>();
    engine.scenes().Register({"Swarm", 0, {}});
    engine.scenes().LoadSceneNow("Swarm");
    double heapBefore = HeapInUse();
    BuildField(enemies, towers);

    for (int i = 0; i < kWarmUpFrames; ++i) engine.Step(kDt);
    respawner.kills = 0;
    double start = ThreadMs();
    for (int i = 0; i < frames; ++i) engine.Step(kDt);
    double msPerFrame = (ThreadMs() - start) / frames;
    return {msPerFrame, respawner.kills, (HeapInUse() - heapBefore) / enemies};
}

double NsPerEnemy(int enemies, const Result& r) { return r.msPerFrame * 1e6 / enemies; }

void Print(int enemies, int towers, const Result& r) {
    std::printf("swarm engine=holdout n=%d m=%d ms_per_frame=%.3f ns_per_enemy=%.1f kills=%lld bytes_per_enemy=%.0f\n",
                enemies, towers, r.msPerFrame, NsPerEnemy(enemies, r), r.kills, r.bytesPerEnemy);
    std::fflush(stdout);
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
    using namespace holdout;
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    int frames = IntArg(argc, argv, "--frames", 600);
    int enemies = IntArg(argc, argv, "--enemies", 0), towers = IntArg(argc, argv, "--towers", 0);
    if (enemies > 0 && towers > 0) {
        Print(enemies, towers, Run(enemies, towers, frames));
    } else {
        std::vector<std::pair<int, Result>> withMostTowers;
        for (int n : {500, 2000, 10000, 20000, 40000})
            for (int m : {50, 200}) {
                Result r = bench::InFreshProcess<Result>([&] { return Run(n, m, frames); });
                Print(n, m, r);
                if (m == 200) withMostTowers.emplace_back(n, r);
            }
        auto at = [&](int n) {
            for (const auto& [count, r] : withMostTowers)
                if (count == n) return NsPerEnemy(n, r);
            return 0.0;
        };
        std::printf("swarm m=200 per-enemy cost 40000 over 10000: %.2fx (linear within 1.3x)\n", at(40000) / at(10000));
    }
    ProfileStore::Uninstall();
    return 0;
}
