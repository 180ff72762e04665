#include "menus/Warning.h"

#include "level/LevelUi.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace holdout {

void Warning::OnEnable() {
    if (GameObject* box = Panel_DialogWarning.Get()) PopIn(*box);
}

void Warning::Start() {
    OnClick(Reset, [this] { Close(); });
    OnClick(Back, [this] { Close(); });
}

void Warning::Close() {
    PlayClickSound();
    SetShown(Panel_Warning.Get(), false);
    SetShown(parentPanel.Get(), true);
}

}  // namespace holdout
