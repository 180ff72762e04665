// Simulation time per frame of a level played headless at double speed: level 1 on Easy, from the
// count-in to its end, first with no towers (every enemy walks until the defeat), then with the
// towers a player builds there (machine guns and lasers, built and upgraded as the money comes).
// Frames are timed on the wall clock (median, p99, max) and by the processor time of this thread
// over the whole run (the mean a busy machine does not inflate; it includes the bot's building).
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
#include "support/BenchTools.h"
#include "support/LevelOneBuild.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/FrontEnd.h"
#include "towers/Control.h"

namespace {

using namespace holdout;
using WallClock = std::chrono::steady_clock;

constexpr double kDt = 1.0 / 60;
constexpr int kMaxFrames = 60 * 60 * 9;  // nine minutes of real frames, far more than the level lasts

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void Play(bool towers) {
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    ProfileStore::WriteInt("Grade", 1);
    ProfileStore::WriteString("NumberGun", "13000");
    std::vector<double> frameMs;
    BuildPlayer builder(bench::kLevelOneBuild);
    bool won = false;
    double cpuMs = 0;
    {
        Engine engine;
        AddHeadlessFrontEnd(engine);
        engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
        AddGameSystems(engine);
        RegisterScenes(engine.scenes());
        engine.scenes().LoadSceneNow("Level1");
        engine.clock().SetTimeScale(2);
        const double cpuStart = bench::ThreadMs();
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if (Control* control = Control::instance(); control && towers) builder.Act(*control);
            WallClock::time_point start = WallClock::now();
            engine.Step(kDt);
            frameMs.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
            GameManagerBehavior* level = GameManagerBehavior::Find();
            if (level && level->gameOver) {
                won = level->Health() > 0;
                break;
            }
        }
        cpuMs = bench::ThreadMs() - cpuStart;
    }
    ProfileStore::Uninstall();
    double total = 0;
    for (double ms : frameMs) total += ms;
    std::printf("  %s: %zu frames, %s; %zu tower steps taken\n", towers ? "with towers" : "no towers", frameMs.size(),
                won ? "won" : "lost", builder.done());
    const double frames = static_cast<double>(frameMs.size());
    std::printf("    simulation per frame: mean %.4f ms (processor %.4f ms), median %.4f ms, p99 %.4f ms, max %.4f ms\n",
                total / frames, cpuMs / frames, Percentile(frameMs, 0.5), Percentile(frameMs, 0.99), Percentile(frameMs, 1.0));
}

}  // namespace

int main() {
    Log::SetEchoToStderr(false);
    std::printf("bench_level: level 1 Easy at double speed, until the level ends\n");
    Play(false);
    Play(true);
    return 0;
}
