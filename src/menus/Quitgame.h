#pragma once
// The quit dialog: Quit ends the game, Back closes the dialog. "Admob" is 0 while it is shown.

#include "menus/ConfirmDialog.h"

namespace holdout {

class Quitgame final : public ConfirmDialog {
public:
    Quitgame() : ConfirmDialog({"Quit", "Panel_DialogQuit", "Panel_Quit"}) {}

    // Scene data, under this dialog's names; `parentPanel` is shown again after quitting.
    Ref<Button>& Quit = act;
    ObjectRef& Panel_DialogQuit = box;
    ObjectRef& Panel_Quit = dialog;

private:
    void Opened() override;
    void Act() override;
    void GoBack() override;
};

}  // namespace holdout
