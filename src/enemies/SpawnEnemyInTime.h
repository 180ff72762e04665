#pragma once
// The wave spawner of the timed levels: waves follow one another once each is released (after a
// pause of `timeBetweenWaves`), and a clock decides the level: when it runs out the level is won
// if the kill target is met and lost otherwise.

#include "enemies/WaveSpawner.h"

namespace holdout {

class SpawnEnemyInTime final : public WaveSpawner {
public:
    static constexpr float kCountInBonus = 8;  // seconds the clock gains when releasing begins

    void Update() override;
    SpawnerProgress Progress() const override;
    void TakeUp(const SpawnerProgress& progress) override;

    // "MM:SS" of a clock value in seconds, truncated ("02:05" for 125.7, "00:00" for 0.4).
    static std::string ClockText(float seconds);

    Ref<Label> timeCount;  // the clock
    float timeUp = 0;      // seconds left on the clock

protected:
    void BeginLevel() override;
    void CountInEnded() override;
    float SlotInterval(const WaveData& wave, int s) const override;
    void WaitBetweenWaves(float seconds) override;

private:
    void RunClock();
    Routine PauseBetweenWaves(float seconds);
};

}  // namespace holdout
