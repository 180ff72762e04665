/*
 * Holds inertia off until the first Update has placed the map, then restores it and clears LerpH
 * so that later frames leave the player's scrolling alone.
 */
#include "menus/ScrollMain.h"

#include "platform/core/GameObject.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/ScrollRect.h"

namespace holdout {

void ScrollMain::Start() {
    scroll = gameObject().GetComponent<ScrollRect>();
    if (ScrollRect* view = scroll.Get()) view->inertia = false;
}

void ScrollMain::Update() {
    if (!LerpH) return;
    ScrollRect* view = scroll.Get();
    if (!view) return;
    int passed = ProfileStore::ReadInt("CountLevelPass");
    // 30 levels passed give position 0.5.
    if (passed > 10) view->SetHorizontalNormalizedPosition(static_cast<float>(passed) / 60.0f);
    LerpH = false;
    view->inertia = true;
}

}  // namespace holdout
