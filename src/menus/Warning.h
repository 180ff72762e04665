#pragma once
// A warning dialog with two buttons; either one closes it and shows the screen under it again.

#include "menus/ConfirmDialog.h"

namespace holdout {

class Warning final : public ConfirmDialog {
public:
    Warning() : ConfirmDialog({"Reset", "Panel_DialogWarning", "Panel_Warning"}) {}

    // Scene data, under this dialog's names.
    Ref<Button>& Reset = act;
    ObjectRef& Panel_DialogWarning = box;
    ObjectRef& Panel_Warning = dialog;

private:
    void Act() override { Close(); }
    void GoBack() override { Close(); }
    void Close();
};

}  // namespace holdout
