// What saving the profile costs a frame: level 1 on Easy played headless at double speed with a
// build of machine guns and lasers, its profile a real file, from the count-in until two seconds
// after the level ended. Prints the frame-time mean and the longest frame that handed a save over
// (wall time, and the frame thread's own CPU time: on a busy machine a frame may lose its
// processor whatever it does), then what one save costs a frame that waits for the disk.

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
#include "platform/core/Time.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/FrontEnd.h"
#include "support/BenchTools.h"
#include "support/LevelOneBuild.h"
#include "support/TempFolder.h"
#include "towers/Control.h"

namespace {

using namespace holdout;
using WallClock = std::chrono::steady_clock;

constexpr double kDt = 1.0 / 60;
constexpr int kMaxFrames = 60 * 60 * 9;  // nine minutes of frames, far more than the level lasts
constexpr int kEndFrames = 120;          // after the end: the victory or defeat screen saves its counters

struct Frames {
    std::vector<double> all, withSave;  // wall milliseconds
    std::vector<double> withSaveCpu;    // the frame thread's own CPU milliseconds
    std::size_t buildSteps = 0;  // of the build, taken or passed over
    bool won = false;
};

Frames PlayLevel(ProfileDatabase& profile) {
    Frames frames;
    Engine engine;
    AddHeadlessFrontEnd(engine);
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    AddGameSystems(engine);
    RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow("Level1");
    engine.Step(kDt);
    Time::SetTimeScale(2);
    BuildPlayer builder(bench::kLevelOneBuild);
    int endFrames = kEndFrames;
    for (int frame = 0; frame < kMaxFrames && endFrames > 0; ++frame) {
        if (Control* control = Control::instance()) builder.Act(*control);
        const auto saves = profile.flushCount();
        const WallClock::time_point start = WallClock::now();
        const double cpu0 = bench::ThreadMs();
        engine.Step(kDt);
        const double cpu = bench::ThreadMs() - cpu0;
        const double ms = std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        frames.all.push_back(ms);
        if (profile.flushCount() != saves) {
            frames.withSave.push_back(ms);
            frames.withSaveCpu.push_back(cpu);
        }
        GameManagerBehavior* level = GameManagerBehavior::Find();
        if (level && level->gameOver && endFrames-- == kEndFrames) frames.won = level->Health() > 0;
    }
    frames.buildSteps = builder.done();
    return frames;
}

double Mean(const std::vector<double>& v) {
    double total = 0;
    for (double x : v) total += x;
    return v.empty() ? 0 : total / static_cast<double>(v.size());
}

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// One save of a changed balance with the frame waiting until it is on the disk.
double WaitedSaveMs(ProfileDatabase& profile) {
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
        profile.WriteInt("Money", i);
        const WallClock::time_point start = WallClock::now();
        profile.FlushAndWait();
        ms.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main() {
    Log::SetEchoToStderr(false);
    testing::TempFolder folder;
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::Open(folder / "profile.db");
    if (!profile) return 1;
    ProfileStore::Install(*profile);
    ProfileStore::WriteInt("Grade", 1);
    ProfileStore::WriteInt("Level", 0);
    ProfileStore::WriteString("NumberGun", "13000");
    ProfileStore::FlushAndWait();
    const Frames frames = PlayLevel(*profile);
    const double waited = WaitedSaveMs(*profile);
    ProfileStore::Uninstall();

    std::printf("bench_saves: level 1 Easy at double speed, a build of %zu steps, the profile on disk: %s after %zu frames\n",
                frames.buildSteps, frames.won ? "won" : "lost", frames.all.size());
    std::printf("  frame mean %.4f ms, max %.4f ms\n", Mean(frames.all), Max(frames.all));
    std::printf("  %zu frames handed a save over: longest %.4f ms (target: none over 0.3 ms), mean %.4f ms;"
                " their own CPU time at most %.4f ms\n",
                frames.withSave.size(), Max(frames.withSave), Mean(frames.withSave), Max(frames.withSaveCpu));
    std::printf("  a save the frame waits on (median of 20): %.4f ms\n", waited);
    return 0;
}
