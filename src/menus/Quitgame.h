#pragma once
// The quit dialog: Quit ends the game, Back closes the dialog. "Admob" is 0 while it is shown.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class Quitgame final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Scene data.
    Ref<Button> Quit, Back;
    ObjectRef Panel_DialogQuit;  // the box that pops in
    ObjectRef Panel_Quit;        // the dialog
    ObjectRef parentPanel;       // shown again after quitting (the screen under the dialog)
};

}  // namespace holdout
