/*
 * Start wires the buttons, and OnEnable turns the level over to the defeat screen: normal time, no
 * victory panel, defeat sound and effects, play controls finished. Both button handlers go through
 * LeaveOnce first and then start a routine that does the actual leaving.
 */
#include "level/GameOver.h"

#include "level/Control_PlayGame.h"
#include "level/WayHome.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"

namespace holdout {

void GameOver::Start() {
    OnClick(*this, btn_Finish, "btn_Finish", [this] { OnclickFinish(); });
    // Retry is optional, so it is wired only when the scene sets it.
    if (btn_Retry) OnClick(*this, btn_Retry, "btn_Retry", [this] { OnclickRetry(); });
}

void GameOver::OnEnable() {
    Time::SetTimeScale(1);
    SetShown(panel_victory.Get(), false);
    StopMusic();
    if (SoundManager* sounds = SoundManager::instance()) sounds->Defeat_Sound();
    if (Control_PlayGame* controls = playControls.Get()) controls->FinishGame();
    if (Animator* animator = LoseAnimator.Get()) animator->SetTrigger("Running");
    if (ParticleSystem* fire = FireParticle.Get()) fire->Play();
}

// Disables both buttons, not just the pressed one, so that Finish and Retry cannot both start a
// way out.
void GameOver::LeaveOnce() {
    for (const Ref<Button>* b : {&btn_Finish, &btn_Retry})
        if (Button* button = b->Get()) button->SetInteractable(false);
    PlayClickSound();
    StopMusic();
}

void GameOver::OnclickFinish() {
    LeaveOnce();
    ProfileStore::WriteInt("IDSceneIsLoaded", 0);
    StartRoutine(WayHome(true));
}

// "Grade" and "NumberGun" are still the ones this level was started with.
void GameOver::OnclickRetry() {
    LeaveOnce();
    Scene* level = Engine::Current().scenes().activeScene();
    if (!level) return;
    // The scene's name is read now and captured by value, so the callback does not go back to the
    // Scene pointer when it runs.
    StartRoutine(GateTransition([name = level->name()] { Engine::Current().scenes().LoadScene(name); }));
}

}  // namespace holdout
