#pragma once
// The victory screen: when it opens it books the win (stars, unlock, counters, coins) and shows
// the score and the coins; its finish button takes the player home behind the gate.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Animator;
class Button;
class Control_PlayGame;
class GameManagerBehavior;
class Label;

class Victory final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void OnclickFinish();

    // Scene data.
    Ref<Button> btn_Finish;
    ObjectRef panel_Victory;
    ObjectRef panel_Image;
    ObjectRef panel_Defeat;
    Ref<Animator> WinAnimator;
    Ref<Label> money;
    Ref<Label> score;
    Ref<Control_PlayGame> playControls;

    float takeMoney = 0;  // coins won

private:
    void ShowResult();

    GameManagerBehavior* gameManager = nullptr;
    bool booked_ = false;
};

}  // namespace holdout
