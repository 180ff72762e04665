#pragma once
// The reset dialog: Reset wipes the profile back to a fresh install and reopens the main menu;
// Back only closes the dialog.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class ResetGame final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Scene data.
    Ref<Button> Reset, Back;
    ObjectRef Panel_DialogReset;  // the box that pops in
    ObjectRef Panel_Reset;        // the dialog

private:
    void ResetAll();
};

// Every key back to its first-run value. The tower upgrade multipliers come back at once too:
// left absent until the next start, they would read 0 and every tower would do no damage.
void ResetWholeProfile();

}  // namespace holdout
