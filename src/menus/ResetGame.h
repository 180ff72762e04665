#pragma once
// The reset dialog: Reset wipes the profile back to a fresh install and reopens the main menu;
// Back only closes the dialog.

#include "menus/ConfirmDialog.h"

namespace holdout {

class ResetGame final : public ConfirmDialog {
public:
    ResetGame() : ConfirmDialog({"Reset", "Panel_DialogReset", "Panel_Reset"}) {}

    // Scene data, under this dialog's names.
    Ref<Button>& Reset = act;
    ObjectRef& Panel_DialogReset = box;
    ObjectRef& Panel_Reset = dialog;

private:
    void Act() override;
    void GoBack() override { Hide(); }
};

// Every key back to its first-run value. The tower upgrade multipliers come back at once too:
// left absent until the next start, they would read 0 and every tower would do no damage.
void ResetWholeProfile();

}  // namespace holdout
