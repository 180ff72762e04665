/*
 * Opens the victory screen, pays for the win and leads home. Awake finds the level first, because
 * OnEnable asks it for the remaining health and ShowResult for the score. Opening either refuses a
 * lost level or hides the defeat panel, changes the sound and books the result once. The finish
 * button counts the victory and starts the way home.
 */
#include "level/Victory.h"

#include "level/Control_PlayGame.h"
#include "level/GameManagerBehavior.h"
#include "level/VictoryBookkeeping.h"
#include "level/WayHome.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"

namespace holdout {

void Victory::Awake() { gameManager = GameManagerBehavior::Find(); }

void Victory::Start() {
    OnClick(*this, btn_Finish, "btn_Finish", [this] { OnclickFinish(); });
}

void Victory::OnEnable() {
    // A level that was already lost (a timed level whose clock ends after the defeat) is not won too.
    if (gameManager && gameManager->Health() <= 0) {
        Log::Warning("<color=yellow>victory refused: the level was already lost</color>");
        SetShown(&gameObject(), false);
        return;
    }
    // The way home runs on game time, and OnclickFinish relies on the speed set here.
    Time::SetTimeScale(1);
    SetShown(panel_Defeat.Get(), false);
    StopMusic();
    if (SoundManager* sounds = SoundManager::instance()) sounds->Victory_Sound();
    // A second opening repeats the sound but leaves the labels and the profile as the first one
    // wrote them.
    if (!booked_) ShowResult();
}

// Once per level: showing the screen again must not pay twice.
void Victory::ShowResult() {
    // Set before the booking, so a nested opening of the screen during it would not book again.
    booked_ = true;
    int levelScore = gameManager ? gameManager->Score() : 0;
    int coins = BookVictory(ProfileStore::ReadInt("Level"), GameManagerBehavior::PlayedGrade(), levelScore);
    if (Control_PlayGame* controls = playControls.Get()) controls->FinishGame();
    if (Animator* animator = WinAnimator.Get()) animator->SetTrigger("Running");
    if (Label* label = score.Get()) label->text = "SCORE : " + std::to_string(levelScore);
    takeMoney = static_cast<float>(coins);
    if (Label* label = money.Get()) label->text = std::to_string(coins);
}

void Victory::OnclickFinish() {
    // Locked before the count is raised, so further clicks do not add to "VictoryTimes" or start a
    // second routine.
    if (Button* finish = btn_Finish.Get()) finish->SetInteractable(false);  // one way home, one count
    PlayClickSound();
    StopMusic();
    ProfileStore::WriteInt("VictoryTimes", ProfileStore::ReadInt("VictoryTimes") + 1);
    ProfileStore::WriteInt("IDSceneIsLoaded", 0);
    StartRoutine(WayHome(true));
}

}  // namespace holdout
