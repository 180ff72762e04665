#pragma once
// The defeat screen: it takes over once the level state has slid it in; its finish button takes
// the player home behind the gate, its retry button plays the level again behind the gate, on
// the same difficulty with the same towers, from fresh money and health.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Animator;
class Button;
class Control_PlayGame;
class ParticleSystem;

class GameOver final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    void OnclickFinish();
    void OnclickRetry();

    // Scene data.
    Ref<Button> btn_Finish;
    Ref<Button> btn_Retry;
    ObjectRef panel_GameOver;
    ObjectRef panel_Image;
    ObjectRef panel_victory;
    Ref<Animator> LoseAnimator;
    Ref<ParticleSystem> FireParticle;
    Ref<Control_PlayGame> playControls;

private:
    // Both buttons lead away once: the first press wins.
    void LeaveOnce();
};

}  // namespace holdout
