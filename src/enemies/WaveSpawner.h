#pragma once
// What both wave spawners share: the count-in ("ENEMIES COMING..." 6 to 0, one second of game
// time apart), the slots of the current wave releasing their enemies onto the level's paths, the
// next-wave button and the end of a wave's release. SpawnEnemy and SpawnEnemyInTime decide when
// a wave is over and how the level ends.

#include <string>
#include <vector>

#include "enemies/SharedPath.h"
#include "enemies/SpawnerProgress.h"
#include "level/LevelData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class GameManagerBehavior;
class Label;

class WaveSpawner : public Component {
public:
    static constexpr int kCountIn = 6;  // the count-in shows 6 down to 0

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // Allows releasing at once and hides the next-wave button.
    virtual void NextWave();
    // Every slot of wave `w` has released all its enemies.
    bool CheckDoneSpawnWave(int w) const;
    // Whole seconds until the next wave may be released, as the count-in and the countdown show
    // them; -1 while releasing is allowed or nothing is scheduled.
    int SecondsToNextWave() const;
    bool countingIn() const { return countingIn_; }
    const std::vector<WaveData>& levelWaves() const { return waves; }

    virtual SpawnerProgress Progress() const;
    // A level taken up again (after Start, with the level state's wave set): the count-in, the
    // wait between two waves or the release goes on from where `progress` stood, its timers to
    // the whole second.
    virtual void TakeUp(const SpawnerProgress& progress);
    // Path 1 to 5 of the level (the spawner's `waypoints` to `waypoints5`), or null.
    const SharedPath* LevelPath(int number) const;

    // Scene data.
    SharedPath waypoints, waypoints2, waypoints3, waypoints4, waypoints5;
    ObjectRef panel_Victory;
    Ref<Label> FinalWave;         // the count-in, later the final-wave notice
    Ref<Label> CurrentWave;       // the wave label
    Ref<Label> LengthWave;        // the number of waves (or the kill target)
    Ref<Label> timeBetween2Turn;  // the countdown between waves
    std::vector<WaveData> waves;
    int timeBetweenWaves = 5;  // seconds between two waves
    Ref<Button> btn_NextWave;

    // State, public for the level's tests and tools.
    int count = 0;                // 1 from the end of a wave until the next one may be released
    bool check_NextWave = false;  // releasing is allowed
    std::vector<float> lastSpawnTime;  // per slot: game time of the last release
    std::vector<float> timeInterval;   // per slot: seconds since the last release
    std::vector<float> spawnInterval;  // per slot: the interval in force
    std::vector<int> enemiesSpawned;   // per slot: released in the current wave
    float nextReleaseAt = -1;          // game time releasing resumes; -1 when not waiting

protected:
    // The level starts: what the variant sets before the count-in.
    virtual void BeginLevel() = 0;
    // The count-in has reached 0 and releasing begins.
    virtual void CountInEnded() = 0;
    // The interval in force for slot `s` of `wave`.
    virtual float SlotInterval(const WaveData& wave, int s) const = 0;
    // A level taken up again between two waves: releasing resumes after `seconds`.
    virtual void WaitBetweenWaves(float seconds) = 0;

    // Releases what is due from every slot of wave `w`.
    void ReleaseSlots(int w);
    // Moves the level on to wave w + 1 and clears the slots of wave `w`.
    void EndWaveRelease(int w);
    // Releasing is held for `seconds` from now / allowed again.
    void HoldReleases(float seconds);
    void AllowReleases();
    void DeclareVictory();
    int waveCount() const { return static_cast<int>(waves.size()); }
    // Stopped by a lost or won level: nothing is released or decided after that.
    bool levelOver() const;

    GameManagerBehavior* gameManager = nullptr;

private:
    Routine CountIn(int n);
    void Release(const WaveData& wave, int s);
    const SharedPath* PathFor(int selector) const;

    int i = 0;  // the slot being processed
    bool countingIn_ = false;
    Event<>::Id nextWaveHandler = -1;
};

}  // namespace holdout
