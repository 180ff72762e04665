/*
 * Each Update first runs the clock, then releases the current wave, and starts a pause as soon as
 * that wave is fully out. The clock alone ends the level here: RunClock compares the kills with
 * the target once the time is used up. PauseBetweenWaves resets the shared `count` and reopens
 * releasing.
 */
#include "enemies/SpawnEnemyInTime.h"

#include <algorithm>

#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace holdout {

std::string SpawnEnemyInTime::ClockText(float seconds) {
    // Clamped because RunClock subtracts before it writes, so the last value can lie just below
    // zero. For 754.9, t is 754 and the parts are 1, 2, 3 and 4: "12:34".
    int t = std::max(static_cast<int>(seconds), 0);
    return std::to_string(t / 600) + std::to_string(t % 600 / 60) + ":" + std::to_string(t % 60 / 10) +
           std::to_string(t % 10);
}

void SpawnEnemyInTime::BeginLevel() {
    if (gameManager) gameManager->SetKillInLevel(0);
}

void SpawnEnemyInTime::CountInEnded() {
    // The clock also runs during the count-in, so the bonus is added to whatever is left by then.
    timeUp += kCountInBonus;
    if (Label* label = timeCount.Get()) label->gameObject().SetActive(true);
}

float SpawnEnemyInTime::SlotInterval(const WaveData& wave, int s) const {
    return wave.spawnInterval[static_cast<std::size_t>(s)];
}

void SpawnEnemyInTime::Update() {
    if (levelOver()) return;
    RunClock();
    int w = gameManager->Wave();
    // RunClock may just have ended the level. Past the last wave the clock goes on, but there is
    // no wave data left to index.
    if (levelOver() || w >= waveCount()) return;
    ReleaseSlots(w);
    if (count != 0 || !CheckDoneSpawnWave(w)) return;  // enemies still walking do not hold the next wave
    EndWaveRelease(w);
    if (w < waveCount() - 1) {
        HoldReleases(static_cast<float>(timeBetweenWaves));
        StartRoutine(PauseBetweenWaves(static_cast<float>(timeBetweenWaves)));
    }
}

void SpawnEnemyInTime::RunClock() {
    if (timeUp > 0) {
        timeUp -= Time::deltaTime();
        if (Label* label = timeCount.Get()) label->text = ClockText(timeUp);
    } else if (gameManager->KillInLevel() < gameManager->MaxWave()) {
        gameManager->SetHealth(0);  // short of the kill target: the level is lost
    } else {
        DeclareVictory();
    }
}

SpawnerProgress SpawnEnemyInTime::Progress() const {
    SpawnerProgress p = WaveSpawner::Progress();
    p.timeUp = timeUp;
    return p;
}

void SpawnEnemyInTime::TakeUp(const SpawnerProgress& progress) {
    WaveSpawner::TakeUp(progress);
    timeUp = progress.timeUp;
    if (Label* label = timeCount.Get()) {
        label->text = ClockText(timeUp);
        // During a count-in the clock stays hidden, as CountInEnded will show it and add the bonus
        // then.
        label->gameObject().SetActive(!progress.countingIn);
    }
}

void SpawnEnemyInTime::WaitBetweenWaves(float seconds) { StartRoutine(PauseBetweenWaves(seconds)); }

Routine SpawnEnemyInTime::PauseBetweenWaves(float seconds) {
    co_await WaitForSeconds{seconds};
    count = 0;
    AllowReleases();
}

}  // namespace holdout
