#pragma once
// The defeat screen: it takes over once the level state has slid it in, and its finish button
// takes the player home behind the gate.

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

    // Scene data.
    Ref<Button> btn_Finish;
    ObjectRef panel_GameOver;
    ObjectRef panel_Image;
    ObjectRef panel_victory;
    Ref<Animator> LoseAnimator;
    Ref<ParticleSystem> FireParticle;
    Ref<Control_PlayGame> playControls;
};

}  // namespace holdout
