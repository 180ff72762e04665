#pragma once
// The wave spawner of most levels: a wave is over once it is released and no enemy is left, a
// countdown of `timeBetweenWaves` seconds leads into the next one, and the level is won when the
// last wave is over. Harder grades release faster (intervals × 0.88 on Medium, × 0.75 on Hard).

#include "enemies/WaveSpawner.h"

namespace holdout {

class SpawnEnemy final : public WaveSpawner {
public:
    void Update() override;
    void NextWave() override;

    // The factor a grade puts on every slot interval.
    static float IntervalFactor(int grade);

protected:
    void BeginLevel() override;
    void CountInEnded() override;
    float SlotInterval(const WaveData& wave, int s) const override;
    void WaitBetweenWaves(float seconds) override;

private:
    Routine Countdown(int n);
    static bool AnyEnemyLeft();

    int grade = 1;
};

}  // namespace holdout
