// Simulation time per frame of a level played headless at double speed: level 1 on Easy with no
// towers, from the count-in until the defeat, with every enemy on the field walking.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/EngineSetup.h"
#include "app/scenes/SceneCatalogue.h"
#include "level/GameManagerBehavior.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/FrontEnd.h"

namespace {

using namespace holdout;
using WallClock = std::chrono::steady_clock;

constexpr double kDt = 1.0 / 60;
constexpr int kMaxFrames = 60 * 60 * 9;  // nine minutes of real frames, far more than the level lasts

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main() {
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    ProfileStore::WriteInt("Grade", 1);
    std::vector<double> frameMs;
    {
        Engine engine;
        AddHeadlessFrontEnd(engine);
        engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
        AddGameSystems(engine);
        RegisterScenes(engine.scenes());
        engine.scenes().LoadSceneNow("Level1");
        engine.clock().SetTimeScale(2);
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            WallClock::time_point start = WallClock::now();
            engine.Step(kDt);
            frameMs.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
            GameManagerBehavior* level = GameManagerBehavior::Find();
            if (level && level->gameOver) break;
        }
    }
    ProfileStore::Uninstall();
    double total = 0;
    for (double ms : frameMs) total += ms;
    std::printf("bench_level: level 1 Easy at double speed, %zu frames until the level ended\n", frameMs.size());
    std::printf("  simulation per frame: mean %.4f ms, median %.4f ms, p99 %.4f ms, max %.4f ms\n",
                total / static_cast<double>(frameMs.size()), Percentile(frameMs, 0.5), Percentile(frameMs, 0.99),
                Percentile(frameMs, 1.0));
    return 0;
}
