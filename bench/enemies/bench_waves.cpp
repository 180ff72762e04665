// A level's waves at double speed, headless and without towers: simulation time per frame of the
// enemies walking, the spawner releasing and the physics syncing their colliders, until the
// level is over. Prints mean, 99th percentile and worst frame, and the most enemies at once.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "enemies/EnemyLayer.h"
#include "enemies/SpawnerSetup.h"
#include "level/GameManagerBehavior.h"
#include "level/LevelData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/templates/Pool.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr double kFrame = 1.0 / 60;  // real seconds per frame; the game runs at twice that

struct Figures {
    double meanMicros = 0, p99Micros = 0, worstMicros = 0, gameSeconds = 0;
    std::size_t frames = 0, mostEnemies = 0;
};

Figures PlayLevel(int number, int grade) {
    Engine engine;
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<Physics2D>();
    engine.AddSystem<Pool>().templates().LoadDirectory(AssetPath("templates"));
    engine.scenes().Register({"Level", number, {}});
    engine.scenes().LoadSceneNow("Level");
    Scene& scene = *engine.scenes().activeScene();

    LevelData level = LoadLevel(LevelFilePath(number)).level;
    ProfileStore::WriteInt("Grade", grade);
    GameObject& state = scene.CreateObject("GameManager");
    state.SetActive(false);
    auto& gm = state.AddComponent<GameManagerBehavior>();
    // The parts of the level's UI the spawner and the level state reach for: the NEXT WAVE button,
    // which nobody presses here, and the defeat panel a timed level ends on, its kill target unmet.
    GameObject& hud = CreateCanvas(scene, "HUD");
    SpawnerSetup::Labels ui;
    ui.btn_NextWave = &CreateUiObject("btn_NextWave", hud.transform()).AddComponent<Button>();
    GameObject& defeat = CreateUiObject("panel_GameOver", hud.transform());
    defeat.SetActive(false);
    gm.panel_GameOver = &defeat;
    gm.scenesValue = number;
    gm.levels.MONEYLevel = level.MONEYLevel;
    gm.levels.HeathLevel = {1000, 1000, 1000};  // lasts every wave, so the whole level is measured
    state.SetActive(true);
    SpawnerSetup::Configure(scene.CreateObject("Spawner"), level, ui);
    engine.Step(kFrame);
    Time::SetTimeScale(2);

    std::vector<double> micros;
    Figures f;
    while (!gm.gameOver && Time::time() < 30 * 60) {
        auto begin = std::chrono::steady_clock::now();
        engine.Step(kFrame);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        f.mostEnemies = std::max(f.mostEnemies, GameObject::FindGameObjectsWithTag(kEnemyTag).size());
    }
    f.frames = micros.size();
    f.gameSeconds = Time::time();
    for (double m : micros) f.meanMicros += m / static_cast<double>(micros.size());
    std::sort(micros.begin(), micros.end());
    f.p99Micros = micros[micros.size() * 99 / 100];
    f.worstMicros = micros.back();
    return f;
}

}  // namespace
}  // namespace holdout

int main() {
    using namespace holdout;
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    std::printf("level grade  frames  game s  enemies  mean us  p99 us  worst us\n");
    for (int number : {1, 4, 13, 20}) {
        Figures f = PlayLevel(number, 3);
        std::printf("%5d %5d %7zu %7.0f %8zu %8.1f %7.1f %9.1f\n", number, 3, f.frames, f.gameSeconds, f.mostEnemies,
                    f.meanMicros, f.p99Micros, f.worstMicros);
    }
    ProfileStore::Uninstall();
    return 0;
}
