/*
 * Turns a tap on a slot into one of two results: an open panel is closed, or the slot is selected
 * and its tower's captions, range and panel are set up. The range indicator comes from the pool
 * and is held in choose_tower until it is replaced or removed.
 */
#include "towers/PlaceTower.h"

#include "platform/core/GameObject.h"
#include "platform/templates/Pool.h"
#include "towers/Control.h"
#include "towers/PanelTexts.h"
#include "towers/TowerData.h"

namespace holdout {

void PlaceTower::OnPointerClick(PointerEventData&) {
    Control* control = Control::instance();
    if (!control) return;
    if (control->delPanelUpSell) {
        control->RemovePre_Choose();
        control->ClosePanel(posIn);
        return;
    }
    // The selection moves even to a slot without a tower; only the captions, range and panel need
    // one.
    control->index = index;
    const TowerData* data = control->TowerOn(index);
    if (!data) return;
    SetCaption(btn_Uplevel, UpgradeText(*data));
    ShowRange(data->radius);
    SetCaption(btn_Sell, PriceText(data->CurrentLevel().sell));
    control->OpenPanelOver(index);
}

void PlaceTower::ShowRange(float radius) {
    remove();  // never two indicators on one slot
    GameObject* range = Pool::Current().Spawn(template_ChooseGun, transform().position());
    if (!range) return;
    range->transform().SetLocalScale({radius, radius});
    choose_tower = range;
}

void PlaceTower::remove() {
    GameObject* range = choose_tower.Get();
    // Forgotten before the release, so a second call finds null and does not release the same
    // object twice.
    choose_tower.Reset();
    // Pooled: a parked indicator is inactive and waits for the next tap.
    if (range && range->activeSelf()) Pool::Current().Release(*range);
}

}  // namespace holdout
