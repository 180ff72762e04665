/*
 * Update releases the current wave, waits until it is fully out and no enemy is left, then moves
 * the wave number on and starts a countdown. The shared `count` marks the phase: EndWaveRelease
 * sets it to 1, which keeps the end-of-wave block from running again, and Countdown puts it back
 * to 0 as it reopens releasing. After the last wave no countdown starts, and the next Update finds
 * the wave number at waveCount() and declares the victory.
 */
#include "enemies/SpawnEnemy.h"

#include "enemies/EnemyLayer.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Label.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

void CountWavePassed() { ProfileStore::WriteInt("WavesPass", ProfileStore::ReadInt("WavesPass") + 1); }

}  // namespace

// A slot interval of 2 seconds becomes 1.76 at grade 2 and 1.5 at grade 3; other values leave it
// at 2.
float SpawnEnemy::IntervalFactor(int grade) {
    switch (grade) {
        case 2: return 0.88f;
        case 3: return 0.75f;
        default: return 1;
    }
}

void SpawnEnemy::BeginLevel() {
    // Read once: the grade cannot change during a level, and a missing one plays Easy.
    grade = GameManagerBehavior::PlayedGrade();
    if (gameManager) gameManager->SetMaxWave(waveCount());
}

void SpawnEnemy::CountInEnded() { CountWavePassed(); }

void SpawnEnemy::NextWave() {
    WaveSpawner::NextWave();
    CountWavePassed();
}

float SpawnEnemy::SlotInterval(const WaveData& wave, int s) const {
    return wave.spawnInterval[static_cast<std::size_t>(s)] * IntervalFactor(grade);
}

bool SpawnEnemy::AnyEnemyLeft() { return GameObject::FindWithTag(kEnemyTag) != nullptr; }

void SpawnEnemy::Update() {
    if (levelOver()) return;
    int w = gameManager->Wave();
    if (w >= waveCount()) {
        DeclareVictory();
        return;
    }
    ReleaseSlots(w);
    // The tag lookup comes last, so it runs only once the wave is fully released.
    if (count != 0 || !CheckDoneSpawnWave(w) || AnyEnemyLeft()) return;
    EndWaveRelease(w);
    if (w >= waveCount() - 1) return;  // the next frame declares the victory
    if (Label* label = timeBetween2Turn.Get()) {
        label->text = std::to_string(timeBetweenWaves);
        label->gameObject().SetActive(true);
    }
    if (SoundManager* sounds = SoundManager::instance()) sounds->Before_EnemySound();
    // This only records when releasing is due, for SecondsToNextWave; the countdown started below
    // is what reopens it.
    HoldReleases(static_cast<float>(timeBetweenWaves));
    StartRoutine(Countdown(timeBetweenWaves));
}

// Resumes a saved pause for TakeUp, which passes whole seconds of at least 1, so the cast drops
// nothing.
void SpawnEnemy::WaitBetweenWaves(float seconds) {
    int n = static_cast<int>(seconds);
    if (Label* label = timeBetween2Turn.Get()) {
        label->text = std::to_string(n);
        label->gameObject().SetActive(true);
    }
    StartRoutine(Countdown(n));
}

// From n = 3 the label reads 2, 1 and 0 after one, two and three seconds, and releasing opens
// together with the 0.
Routine SpawnEnemy::Countdown(int n) {
    for (;; --n) {
        co_await WaitForSeconds{1};  // game time: a pause holds the countdown
        if (Label* label = timeBetween2Turn.Get()) label->text = std::to_string(n - 1);
        if (n <= 1) break;
    }
    count = 0;
    AllowReleases();
    CountWavePassed();
    if (Label* label = timeBetween2Turn.Get()) label->gameObject().SetActive(false);
}

}  // namespace holdout
