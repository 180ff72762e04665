#pragma once
// The information panel about the towers and the enemies: it grows in, then its tab column and
// its pages slide into place; the two tabs switch between the tower pages and the enemy pages.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"

namespace holdout {

class Button;

class Infor final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Scene data. Each tab's "On" look lies over its "Off" button.
    Ref<Button> btn_Back, btn_EnemyOff, btn_EnemyOn, btn_TowerOff, btn_TowerOn;
    ObjectRef panel_Enemy, panel_Tower;
    ObjectRef panel_infor;  // the panel itself
    ObjectRef panel_Box;    // what grows in; the panel itself when unset (a root canvas does not scale)
    ObjectRef parentPanel;  // shown again on Back
    ObjectRef panel_Button;  // the tab column
    ObjectRef panel_Scroll;  // the pages
    Vec2 posIn{0, 0};
    Vec2 posOutButton{-125, 0};
    Vec2 posOutScroll{0, 800};

private:
    void SlideIn();
    void ShowTab(bool enemies);
    void Back();
};

}  // namespace holdout
