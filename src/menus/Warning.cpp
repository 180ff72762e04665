/*
 * Hides the dialog before its parent is shown again.
 */
#include "menus/Warning.h"

#include "scenekit/SceneUi.h"

namespace holdout {

void Warning::Close() {
    PlayClickSound();
    Hide();
    ShowParent();
}

}  // namespace holdout
