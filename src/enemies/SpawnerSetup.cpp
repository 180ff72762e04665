/*
 * Turns level data and the scene's labels into a working wave spawner. Configure switches the
 * object off, lets AddVariant pick the spawner type, fills in the fields both types share, and
 * then restores the object's former active state.
 */
#include "enemies/SpawnerSetup.h"

#include "enemies/EnemyLayer.h"
#include "enemies/SpawnEnemy.h"
#include "enemies/SpawnEnemyInTime.h"
#include "level/LevelData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace holdout {
namespace {

// A level with fewer paths gets empty ones: with two, waypoints3 to waypoints5 hold no points.
std::vector<Waypoint> Path(const LevelData& level, std::size_t n) {
    return n < level.paths.size() ? level.paths[n] : std::vector<Waypoint>{};
}

WaveSpawner& AddVariant(GameObject& object, const LevelData& level, const SpawnerSetup::Labels& ui) {
    if (!level.timed()) return object.AddComponent<SpawnEnemy>();
    auto& timed = object.AddComponent<SpawnEnemyInTime>();
    timed.timeCount = ui.timeCount;
    // Relies on timed() being true only when timeUp holds a value.
    timed.timeUp = *level.timeUp;
    return timed;
}

}  // namespace

WaveSpawner& SpawnerSetup::Configure(GameObject& object, const LevelData& level, const Labels& ui) {
    bool wasActive = object.activeSelf();
    // The spawner's OnEnable writes to FinalWave and its Start sizes the slot lists from `waves`,
    // so neither may run before those are filled in.
    object.SetActive(false);
    WaveSpawner& spawner = AddVariant(object, level, ui);
    spawner.waypoints = Path(level, 0);
    spawner.waypoints2 = Path(level, 1);
    spawner.waypoints3 = Path(level, 2);
    spawner.waypoints4 = Path(level, 3);
    spawner.waypoints5 = Path(level, 4);
    spawner.waves = level.waves;
    spawner.timeBetweenWaves = level.timeBetweenWaves;
    spawner.FinalWave = ui.FinalWave;
    spawner.CurrentWave = ui.CurrentWave;
    spawner.LengthWave = ui.LengthWave;
    spawner.timeBetween2Turn = ui.timeBetween2Turn;
    spawner.btn_NextWave = ui.btn_NextWave;
    spawner.panel_Victory = ui.panel_Victory;
    if (Physics2D* physics = Engine::Current().GetSystem<Physics2D>()) IgnoreEnemyPairs(*physics);
    object.SetActive(wasActive);
    return spawner;
}

}  // namespace holdout
