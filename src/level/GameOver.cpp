#include "level/GameOver.h"

#include "level/Control_PlayGame.h"
#include "level/WayHome.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"

namespace holdout {

void GameOver::Start() {
    OnClick(*this, btn_Finish, "btn_Finish", [this] { OnclickFinish(); });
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

void GameOver::OnclickFinish() {
    if (Button* finish = btn_Finish.Get()) finish->SetInteractable(false);  // one way home
    PlayClickSound();
    StopMusic();
    ProfileStore::WriteInt("IDSceneIsLoaded", 0);
    StartRoutine(WayHome(true));
}

}  // namespace holdout
