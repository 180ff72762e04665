// Trigger physics under load: N circle colliders walking a zig-zag path through a 32 x 18 field
// past M range triggers (radius 2.5), the layout of the game's swarm workload. Prints the cost of
// the physics step alone and of the whole frame, in ms of this thread's CPU time per frame, for
// several N, each in a process of its own.
//   bench_triggers [--enemies N --towers M] [--frames F]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "support/BenchTools.h"

namespace holdout {
namespace {

using bench::IntArg;
using bench::ThreadMs;

using Clock = std::chrono::steady_clock;

// CPU time of this thread, in ms: on a busy machine it leaves out the time other processes had.
constexpr int kEnemyLayer = 8;
constexpr int kTowerLayer = 9;
constexpr double kDt = 1.0 / 60;
const Vec2 kPath[] = {{1, 1},  {31, 1},  {31, 4},  {1, 4},   {1, 7},   {31, 7},
                      {31, 10}, {1, 10}, {1, 13}, {31, 13}, {31, 16}, {1, 16}};
constexpr int kWaypoints = sizeof(kPath) / sizeof(kPath[0]);

struct Counts {
    long long enters = 0;
    long long exits = 0;
};

// Counts what a tower's range list would see.
struct RangeCounter final : Component {
    explicit RangeCounter(Counts& c) : counts(c) {}
    void OnTriggerEnter2D(Collider2D&) override { ++counts.enters; }
    void OnTriggerExit2D(Collider2D&) override { ++counts.exits; }
    Counts& counts;
};

// Walks the path; back to waypoint 0 at the end, as a respawned enemy would.
struct Walker final : Component {
    Walker(int next, float speed) : next(next), speed(speed) {}
    void Update() override {
        Vec2 p = transform().position();
        Vec2 to = Vec2::MoveTowards(p, kPath[next], speed * static_cast<float>(kDt));
        if (to == kPath[next] && ++next == kWaypoints) {
            next = 1;
            to = kPath[0];
        }
        transform().SetPosition(to);
    }
    int next;
    float speed;
};

// Brackets the physics step: added once before Physics2D and once after it.
struct StepTimer final : EngineSystem {
    StepTimer(double& start, double& total, bool isEnd) : start(start), total(total), isEnd(isEnd) {}
    void Physics() override {
        if (!isEnd) {
            start = ThreadMs();
        } else {
            total += ThreadMs() - start;
        }
    }
    double& start;
    double& total;
    bool isEnd;
};

struct Result {
    double physicsMs;
    double frameMs;
    double queryUs;
    long long enters;
    long long exits;
    std::size_t statics;
};

void BuildField(Scene& scene, int enemies, int towers, Counts& counts) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> speed(1, 2), along(0, 1);
    std::uniform_int_distribution<int> segment(0, kWaypoints - 2);
    for (int i = 0; i < towers; ++i) {
        GameObject& t = scene.CreateObject("Tower");
        t.SetLayer(kTowerLayer);
        t.transform().SetPosition({1.5f + std::fmod(i * 7.3f, 29.0f), 2.5f + 3.0f * static_cast<float>(i % 5)});
        t.AddComponent<CircleCollider2D>(2.5f).SetTrigger(true);
        t.AddComponent<RangeCounter>(counts);
    }
    for (int i = 0; i < enemies; ++i) {
        int s = segment(rng);
        GameObject& e = scene.CreateObject("Enemy");
        e.SetLayer(kEnemyLayer);
        e.transform().SetPosition(Vec2::Lerp(kPath[s], kPath[s + 1], along(rng)));
        e.AddComponent<CircleCollider2D>(0.2f);
        e.AddComponent<Walker>(s + 1, speed(rng));
    }
}

Result Run(int enemies, int towers, int frames) {
    Engine engine;
    double start = 0;
    double physicsMs = 0;
    engine.AddSystem<StepTimer>(start, physicsMs, false);
    Physics2D& physics = engine.AddSystem<Physics2D>();
    engine.AddSystem<StepTimer>(start, physicsMs, true);
    physics.IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
    engine.scenes().Register({"Field", 0, {}});
    engine.scenes().LoadSceneNow("Field");
    Counts counts;
    BuildField(*engine.scenes().activeScene(), enemies, towers, counts);

    for (int i = 0; i < 120; ++i) engine.Step(kDt);
    physicsMs = 0;
    counts = {};
    double frameStart = ThreadMs();
    for (int i = 0; i < frames; ++i) engine.Step(kDt);
    double frameMs = ThreadMs() - frameStart;

    auto queryStart = Clock::now();
    std::size_t found = 0;
    for (int i = 0; i < 1000; ++i) found += physics.OverlapPoint({static_cast<float>(i % 32), static_cast<float>(i % 18)}).size();
    double queryUs = std::chrono::duration<double, std::micro>(Clock::now() - queryStart).count() / 1000;
    if (found == 0) std::printf("(no query hit)\n");
    return {physicsMs / frames, frameMs / frames, queryUs, counts.enters / frames, counts.exits / frames,
            physics.staticCount()};
}

void Print(int enemies, int towers, const Result& r) {
    std::printf("triggers n=%d m=%d ms_per_frame=%.3f frame_ms=%.3f enters_per_frame=%lld exits_per_frame=%lld "
                "statics=%zu overlap_point_us=%.1f\n",
                enemies, towers, r.physicsMs, r.frameMs, r.enters, r.exits, r.statics, r.queryUs);
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
    using namespace holdout;
    int frames = IntArg(argc, argv, "--frames", 600);
    int enemies = IntArg(argc, argv, "--enemies", 0), towers = IntArg(argc, argv, "--towers", 500);
    if (enemies > 0) {
        Print(enemies, towers, Run(enemies, towers, frames));
        return 0;
    }
    double perThousand[4];
    const int sizes[] = {2500, 5000, 10000, 20000};
    for (int i = 0; i < 4; ++i) {
        Result r = bench::InFreshProcess<Result>([&] { return Run(sizes[i], 500, frames); });
        Print(sizes[i], 500, r);
        perThousand[i] = r.physicsMs / (sizes[i] / 1000.0);
    }
    std::printf("triggers scaling ms_per_1000_colliders: %.4f %.4f %.4f %.4f (flat = linear)\n", perThousand[0],
                perThousand[1], perThousand[2], perThousand[3]);
    Print(10000, 200, bench::InFreshProcess<Result>([&] { return Run(10000, 200, frames); }));  // the swarm's tower count
    return 0;
}
