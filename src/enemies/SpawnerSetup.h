#pragma once
// Builds a level's wave spawner from its level file, so that the scene only names the labels:
//
//   SpawnerSetup::Labels ui{finalWave, waveLabel, waveMax, countdown, clock, nextWaveButton, victoryPanel};
//   SpawnerSetup::Configure(scene.CreateObject("Spawner"), level, ui);
//
// Timed levels (those with a clock) get SpawnEnemyInTime, every other level SpawnEnemy.

#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class GameObject;
class Label;
class WaveSpawner;
struct LevelData;

class SpawnerSetup {
public:
    struct Labels {
        Ref<Label> FinalWave;         // the count-in and final-wave notice (the level state's `finalwave`)
        Ref<Label> CurrentWave;       // the level state's `waveLabel`
        Ref<Label> LengthWave;        // the level state's `waveMax`
        Ref<Label> timeBetween2Turn;  // the countdown between waves
        Ref<Label> timeCount;         // the clock of a timed level
        Ref<Button> btn_NextWave;
        ObjectRef panel_Victory;
    };

    // Adds the spawner to `object` (waking it only once it is filled in) and keeps enemies from
    // triggering one another.
    static WaveSpawner& Configure(GameObject& object, const LevelData& level, const Labels& ui);
};

}  // namespace holdout
