/*
 * Watches a running level and decides when its save is written, replaced or removed. Start finds
 * the level's parts, applies an accepted save and notes whether the spawner is releasing; Update
 * then compares that note with each new frame. Wave starts, pauses and quitting all go through
 * Save, which captures the level and passes it to LevelResume. Two flags, over_ and quitting_,
 * stop further saves, and either one keeps OnDestroy from dropping the slot.
 */
#include "resume/LevelSaver.h"

#include "enemies/WaveSpawner.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/Log.h"
#include "platform/device/AppFocus.h"
#include "resume/LevelParts.h"
#include "resume/LevelResume.h"
#include "resume/SnapshotCapture.h"
#include "resume/SnapshotRestore.h"

namespace holdout {

void LevelSaver::Awake() {
    TakeInstance();
    focusHandler_ = AppFocus::onApplicationPause().Add([this](bool paused) {
        if (paused) Save("the game went to the background");
    });
}

void LevelSaver::Start() {
    state_ = GameManagerBehavior::Find();
    spawner_ = FindSpawner();
    if (state_) TakeUpAccepted();
    // Read after a restore, so a spawner that is already releasing is not taken for a new wave in
    // the first Update.
    releasing_ = spawner_ && spawner_->check_NextWave;
}

void LevelSaver::TakeUpAccepted() {
    std::optional<LevelSnapshot> accepted = LevelResume::Instance().TakeAccepted(state_->scenesValue);
    if (!accepted) return;
    // An empty text means the restore succeeded; anything else is the reason it was refused.
    if (std::string refused = RestoreLevel(*accepted); !refused.empty()) {
        Log::Error("the level save of level " + std::to_string(accepted->level) + " does not fit this level (" + refused +
                   "); it is dropped and the level starts afresh");
        LevelResume::Drop();
        return;
    }
    Save("the level was taken up again");
}

// A wave starts when releasing is allowed again: after the count-in, after the countdown
// between two waves, or on the next-wave button.
void LevelSaver::Update() {
    if (!state_ || !spawner_ || over_) return;
    if (state_->gameOver) {
        over_ = true;
        LevelResume::Drop();
        return;
    }
    bool releasing = spawner_->check_NextWave;
    // Only the change from not releasing to releasing counts, so a wave is saved once and not on
    // every frame it lasts.
    if (releasing && !releasing_) Save("a wave started");
    releasing_ = releasing;
}

void LevelSaver::Save(const char* moment) {
    if (over_ || quitting_) return;
    std::optional<LevelSnapshot> snapshot = CaptureLevel();
    if (!snapshot || !LevelResume::Keep(*snapshot)) return;
    Log::Info("level " + std::to_string(snapshot->level) + " saved at wave " + std::to_string(snapshot->wave + 1) + "/" +
              std::to_string(snapshot->waves) + ": " + moment);
    if (onSaved) onSaved();
}

void LevelSaver::SaveForQuit() {
    Save("the game quit");
    // Set after saving, because Save returns at once when this flag is up. It then tells OnDestroy
    // to leave the slot alone as the scene goes down.
    quitting_ = true;
}

// Leaving the level (home, retry, a victory or defeat screen's way out) ends it for good.
void LevelSaver::OnDestroy() {
    // The handler captures this component's pointer, so it has to be removed before the component
    // is gone.
    AppFocus::onApplicationPause().Remove(focusHandler_);
    LeaveInstance();
    if (!quitting_ && !over_) LevelResume::Drop();
}

}  // namespace holdout
