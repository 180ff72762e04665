/*
 * Runs the opening and button wiring of a two-button dialog, while the subclass supplies Act and
 * GoBack and may override Opened, which runs before the pop-in.
 */
#include "menus/ConfirmDialog.h"

#include "common/RequiredField.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void ConfirmDialog::OnEnable() {
    Opened();
    if (GameObject* b = Require(*this, box, names_.box)) PopIn(*b);
}

void ConfirmDialog::Start() {
    OnClick(*this, Back, "Back", [this] { GoBack(); });
    OnClick(*this, act, names_.act, [this] { Act(); });
}

void ConfirmDialog::Hide() { SetShown(Require(*this, dialog, names_.dialog), false); }

void ConfirmDialog::ShowParent() { SetShown(parentPanel.Get(), true); }

}  // namespace holdout
