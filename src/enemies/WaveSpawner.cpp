/*
 * Holds what the wave spawners share: the count-in, the release of enemies slot by slot, the
 * choice of path, and saving and resuming progress. Start sizes the per-slot lists and begins the
 * count-in, whose end opens releasing through check_NextWave. From then on a subclass's Update
 * drives the waves with ReleaseSlots, CheckDoneSpawnWave and EndWaveRelease, and its own pause
 * routine must set `count` to 0 and call AllowReleases. The index of the wave in play lives in the
 * level state, not here.
 */
#include "enemies/WaveSpawner.h"

#include <algorithm>
#include <cmath>

#include "common/RandomCenter.h"
#include "common/RequiredField.h"
#include "enemies/MoveEnemy.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/templates/Pool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

void SetText(const Ref<Label>& label, std::string text) {
    if (Label* l = label.Get()) l->text = std::move(text);
}

void Show(const Ref<Label>& label, bool visible) {
    if (Label* l = label.Get()) l->gameObject().SetActive(visible);
}

std::string ComingText(int n) { return "ENEMIES COMING..." + std::to_string(n); }

}  // namespace

void WaveSpawner::OnEnable() { SetText(FinalWave, ComingText(kCountIn)); }

void WaveSpawner::Start() {
    std::size_t slots = 0;
    // The lists fit the widest wave, so one set serves them all: waves of 2, 5 and 3 slots give 5
    // entries.
    for (const WaveData& wave : waves) slots = std::max(slots, wave.enemyTemplate.size());
    lastSpawnTime.assign(slots, 0);
    timeInterval.assign(slots, 0);
    spawnInterval.assign(slots, 0);
    enemiesSpawned.assign(slots, 0);
    if (Button* button = Require(*this, btn_NextWave, "btn_NextWave"))
        nextWaveHandler = button->onClick.Add([this] { NextWave(); }, Ref<Component>(this));
    gameManager = GameManagerBehavior::Find();
    if (!gameManager) Log::Error("the wave spawner found no level state (\"GameManager\"); it stays idle");
    BeginLevel();
    Show(FinalWave, true);
    Show(CurrentWave, false);
    Show(LengthWave, false);
    countingIn_ = true;
    // One second more than kCountIn, because CountIn waits a further second after showing 0.
    HoldReleases(kCountIn + 1);
    StartRoutine(CountIn(kCountIn));
}

void WaveSpawner::OnDestroy() {
    // The handler captures `this`, so it must not stay on a button that outlives the spawner.
    if (Button* button = btn_NextWave.Get()) button->onClick.Remove(nextWaveHandler);
}

// Takes n + 1 seconds: from 3 the text reads 3, 2, 1, 0 at seconds 0 to 3, and releasing opens at
// second 4.
Routine WaveSpawner::CountIn(int n) {
    SetText(FinalWave, ComingText(n));
    for (; n > 0; --n) {
        co_await WaitForSeconds{1};  // game time: a pause holds the count-in
        SetText(FinalWave, ComingText(n - 1));
    }
    co_await WaitForSeconds{1};
    // Written just before the label is hidden, so the text is ready when the notice is shown
    // again.
    SetText(FinalWave, "FINAL WAVE!");
    Show(CurrentWave, true);
    Show(LengthWave, true);
    Show(FinalWave, false);
    count = 0;
    countingIn_ = false;
    AllowReleases();
    CountInEnded();
}

void WaveSpawner::NextWave() {
    AllowReleases();
    if (Button* button = btn_NextWave.Get()) button->gameObject().SetActive(false);
}

// Compares the counts slot by slot, so the per-slot lists must be at least as long as maxEnemies.
// Enemies still walking play no part.
bool WaveSpawner::CheckDoneSpawnWave(int w) const {
    const WaveData& wave = waves[static_cast<std::size_t>(w)];
    for (std::size_t s = 0; s < wave.maxEnemies.size(); ++s)
        if (enemiesSpawned[s] < wave.maxEnemies[s]) return false;
    return true;
}

// Only notes the due time; it neither closes releasing nor reopens it when that time comes.
void WaveSpawner::HoldReleases(float seconds) { nextReleaseAt = Time::time() + seconds; }

void WaveSpawner::AllowReleases() {
    check_NextWave = true;
    nextReleaseAt = -1;
}

int WaveSpawner::SecondsToNextWave() const {
    if (check_NextWave || nextReleaseAt < 0) return -1;
    // Rounded up, so 2.3 seconds left reads 3, or 2 during the count-in.
    int left = std::max(static_cast<int>(std::ceil(nextReleaseAt - Time::time())), 0);
    // The count-in's last second reads 0: releasing starts one second after "...0".
    return countingIn_ ? std::max(left - 1, 0) : left;
}

// A missing level state counts as over, which lets the Updates return before they use gameManager.
bool WaveSpawner::levelOver() const { return !gameManager || gameManager->gameOver; }

void WaveSpawner::ReleaseSlots(int w) {
    const WaveData& wave = waves[static_cast<std::size_t>(w)];
    float now = Time::time();
    for (i = 0; i < static_cast<int>(wave.enemyTemplate.size()); ++i) {
        auto s = static_cast<std::size_t>(i);
        timeInterval[s] = now - lastSpawnTime[s];
        spawnInterval[s] = SlotInterval(wave, i);
        // Each slot releases at most one enemy a frame, and only after strictly more than its
        // interval. A long frame is not made up for, as the next wait starts from `now`.
        if (check_NextWave && timeInterval[s] > spawnInterval[s] && enemiesSpawned[s] < wave.maxEnemies[s]) {
            lastSpawnTime[s] = now;
            Release(wave, i);
            // Counted even if Release failed; otherwise an unknown template would keep the wave
            // from ever being done.
            ++enemiesSpawned[s];
        }
    }
}

void WaveSpawner::Release(const WaveData& wave, int s) {
    const std::string& kind = wave.enemyTemplate[static_cast<std::size_t>(s)];
    Pool& pool = Pool::Current();
    const Template* t = pool.templates().Find(kind);
    GameObject* enemy = t ? pool.Instantiate(kind, t->root().position) : nullptr;
    if (!enemy) {
        Log::Error("wave slot cannot release '" + kind + "': there is no such enemy template");
        return;
    }
    MoveEnemy* walker = enemy->GetComponent<MoveEnemy>();
    const SharedPath* path = PathFor(wave.numberWave[static_cast<std::size_t>(s)]);
    // The level's path replaces the template's; the walkers of one path share its list.
    if (walker && path) walker->waypoints = *path;
}

SpawnerProgress WaveSpawner::Progress() const {
    SpawnerProgress p;
    p.count = count;
    p.releasing = check_NextWave;
    p.countingIn = countingIn_;
    // Times are saved as spans relative to now, since the game clock may read differently when
    // they are taken up.
    p.holdLeft = nextReleaseAt < 0 ? -1 : std::max(nextReleaseAt - Time::time(), 0.0f);
    const Button* button = btn_NextWave.Get();
    p.nextWaveShown = button && button->gameObject().activeSelf();
    float now = Time::time();
    for (float at : lastSpawnTime) p.sinceRelease.push_back(now - at);
    p.released = enemiesSpawned;
    return p;
}

// Resumes saved progress. Start must have sized the slot lists first, because the loops below copy
// only as many entries as both sides have.
void WaveSpawner::TakeUp(const SpawnerProgress& p) {
    // A count-in or pause already under way would otherwise open releasing at its own time.
    StopAllRoutines();
    float now = Time::time();
    // A release 1.5 seconds before the save, taken up at time 40, is dated 38.5, so the slot's
    // wait continues where it stood.
    for (std::size_t s = 0; s < lastSpawnTime.size() && s < p.sinceRelease.size(); ++s) lastSpawnTime[s] = now - p.sinceRelease[s];
    for (std::size_t s = 0; s < enemiesSpawned.size() && s < p.released.size(); ++s) enemiesSpawned[s] = p.released[s];
    if (Button* button = btn_NextWave.Get()) button->gameObject().SetActive(p.nextWaveShown);
    count = p.count;
    check_NextWave = p.releasing;
    nextReleaseAt = -1;
    countingIn_ = p.countingIn;
    // The routines count whole seconds, so 4.2 becomes 5. A hold that is already due still gets 1.
    int seconds = std::max(static_cast<int>(std::ceil(p.holdLeft)), 1);
    if (p.countingIn) {
        Show(FinalWave, true);
        Show(CurrentWave, false);
        Show(LengthWave, false);
        HoldReleases(static_cast<float>(seconds));
        // CountIn adds a second of its own: with 5 seconds held it starts from 4, or from kCountIn
        // if that is smaller.
        StartRoutine(CountIn(std::min(seconds - 1, kCountIn)));
        return;
    }
    SetText(FinalWave, "FINAL WAVE!");
    Show(FinalWave, false);
    Show(CurrentWave, true);
    Show(LengthWave, true);
    if (gameManager) gameManager->SetWave(gameManager->Wave());  // the final-wave notice, when it is due
    // A holdLeft of -1 means no pause was running, so none is started.
    if (!p.releasing && p.holdLeft >= 0) {
        HoldReleases(static_cast<float>(seconds));
        WaitBetweenWaves(static_cast<float>(seconds));
    }
}

// Numbers the paths plainly from 1 to 5, unlike PathFor, whose selectors 5 to 7 mean something
// else.
const SharedPath* WaveSpawner::LevelPath(int number) const {
    switch (number) {
        case 1: return &waypoints;
        case 2: return &waypoints2;
        case 3: return &waypoints3;
        case 4: return &waypoints4;
        case 5: return &waypoints5;
        default: return nullptr;
    }
}

const SharedPath* WaveSpawner::PathFor(int selector) const {
    switch (selector) {
        case 1: return &waypoints;
        case 2: return &waypoints2;
        case 3: return &waypoints3;
        case 4: return &waypoints4;
        // Drawn anew for each enemy released, so one slot's enemies can spread over both paths.
        case 5: return RandomCenter::Instance().GetIntRange(0, 2) == 0 ? &waypoints3 : &waypoints4;
        case 6: return &waypoints5;
        case 7: return RandomCenter::Instance().GetIntRange(0, 2) == 0 ? &waypoints : &waypoints2;
        default: return nullptr;  // the enemy keeps its template's path
    }
}

// Callers must have passed levelOver(), as gameManager is used unchecked, and must start the pause
// themselves.
void WaveSpawner::EndWaveRelease(int w) {
    gameManager->SetWave(w + 1);
    check_NextWave = false;
    count = 1;
    float now = Time::time();
    std::size_t slots = waves[static_cast<std::size_t>(w)].enemyTemplate.size();
    for (std::size_t s = 0; s < slots; ++s) {
        enemiesSpawned[s] = 0;
        // Slot waits run from the wave's end, through the pause: after a 5-second pause a 3-second
        // slot releases at once, an 8-second slot about 3 seconds later.
        lastSpawnTime[s] = now;
    }
}

void WaveSpawner::DeclareVictory() {
    // Makes levelOver() true, which stops the spawner's Update and the enemies' steps.
    gameManager->gameOver = true;
    if (GameObject* panel = panel_Victory.Get()) panel->SetActive(true);
}

}  // namespace holdout
