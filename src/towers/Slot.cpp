/*
 * Turns a tower item dropped on a slot into a build request to Control, which holds the chosen
 * slot index and tower type as shared state.
 */
#include "towers/Slot.h"

#include "platform/core/GameObject.h"
#include "towers/Control.h"
#include "towers/DragHandeler.h"
#include "towers/ValueTower.h"

namespace holdout {

GameObject* Slot::item() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

void Slot::OnDrop(PointerEventData&) {
    GameObject* preview = DragHandeler::itemBeingDragged.Get();
    const ValueTower* tower = preview ? preview->GetComponent<ValueTower>() : nullptr;
    Control* control = Control::instance();
    if (!tower || !control) return;
    control->index = value;
    control->countTower = tower->valueTower;
    // Both choices are already written to Control here, so a refused drop leaves them set but
    // parks no item.
    if (item() || !control->canPlaceTower()) return;
    preview->transform().SetParent(&transform());
    control->UpLevel();
    preview->SetActive(false);
}

}  // namespace holdout
