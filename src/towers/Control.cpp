/*
 * Turns the selected slot (`index`) and the chosen tower (`countTower`) into building, upgrading
 * and selling with the level money. The buttons lead to UpLevel or Sell_gun, which look the tower
 * up through TowerOn, change the slot's tower and the money, and refresh the captions. `tower`,
 * `towerUI` and `tower_gun` are parallel lists: one slot index finds the marker, the drop target
 * and the tower. Awake must have sized `tower_gun` before the first build.
 */
#include "towers/Control.h"

#include "common/RequiredField.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/templates/Pool.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"
#include "towers/DamageCredit.h"
#include "towers/PanelTexts.h"
#include "towers/PlaceTower.h"
#include "towers/ScreenPlacement.h"
#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"
#include "towers/TowerFacts.h"
#include "towers/TowerFactsText.h"
#include "towers/TowerPrice.h"
#include "towers/TowerTypes.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

// Bounds-checked lookup: a negative or too large index gives null, so the -1 that stands for
// "nothing selected" needs no test of its own in the callers. The pointer leads into the vector
// and must not be kept across a resize.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

SoundManager* Sounds() { return SoundManager::instance(); }

// Half a tower's height and a little: the panel opens clear of the tower it belongs to.
constexpr float kTowerReach = 0.75f;

}  // namespace

// Build checks `index` against `tower` but writes to `tower_gun`, so both lists must have the same
// length.
void Control::Awake() {
    TakeInstance();
    if (!gameManager) gameManager = GameManagerBehavior::Find();
    tower_gun.resize(tower.size());
}

// The upgrade button buys on the press; the completed click then closes the panel, even when the
// press could buy nothing.
void Control::Start() {
    Ref<Component> self(this);
    if (Button* up = Require(*this, btn_Uplevel, "btn_Uplevel")) {
        up->onPointerDown.Add([this](const PointerEventData&) { UpLevel(); }, self);
        up->onClick.Add([this] { Onclick_Updone(); }, self);
    }
    if (Button* sell = Require(*this, btn_Sell, "btn_Sell"))
        sell->onPointerDown.Add([this](const PointerEventData&) { Sell_gun(); }, self);
}

// Checked every frame because the money can change while a slot stays selected. With no slot
// selected the object is left as it is.
void Control::Update() {
    if (index >= 0) SetShown(btn_DoneUp.Get(), canUpgradeTower());
}

void Control::OnDestroy() { LeaveInstance(); }

const std::string* Control::ChosenTemplate() const { return At(template_Tower, countTower); }

// Null also when the object on the slot has no TowerData, so a non-null result proves that the
// index is valid for `tower_gun`.
TowerData* Control::TowerOn(int slot) const {
    const ObjectRef* built = At(tower_gun, slot);
    GameObject* object = built ? built->Get() : nullptr;
    // A sold tower waits in the pool, inactive; it no longer stands on the slot.
    return object && object->activeSelf() ? object->GetComponent<TowerData>() : nullptr;
}

GameObject* Control::SlotUi(int slot) const {
    const ObjectRef* ui = At(towerUI, slot);
    return ui ? ui->Get() : nullptr;
}

// A template without a building price can never be built, and money equal to the price is enough.
bool Control::canPlaceTower() const {
    const std::string* chosen = ChosenTemplate();
    if (!chosen || !At(tower, index) || TowerOn(index) || !gameManager) return false;
    std::optional<int> price = BuildingPrice(*chosen);
    return price && gameManager->MONEY() >= *price;
}

// Without a next level there is no cost to compare, so the answer is false whatever the money.
bool Control::canUpgradeTower() const {
    const TowerData* data = TowerOn(index);
    const TowerLevel* next = data ? data->getNextLevel() : nullptr;
    return next && gameManager && gameManager->MONEY() >= next->cost;
}

// Placing needs an empty slot and upgrading an occupied one, so at most one branch applies. The
// `else` matters: after Build the slot is occupied, and a second plain test could upgrade the new
// tower in the same call.
void Control::UpLevel() {
    if (canPlaceTower()) {
        Build();
    } else if (TowerData* data = TowerOn(index); data && canUpgradeTower()) {
        Upgrade(*data);
    }
    // Runs even when nothing was bought. The sell caption comes last because a purchase changes
    // the level whose sell value it shows.
    RemovePre_Choose();
    ShowSellValue();
}

// Call only after canPlaceTower: the chosen template, the slot index and `gameManager` are used
// here without further checks.
void Control::Build() {
    GameObject* marker = tower[static_cast<std::size_t>(index)].Get();
    if (!marker) return;
    GameObject* built = Pool::Current().Spawn(*ChosenTemplate(), marker->transform().position());
    TowerData* data = built ? built->GetComponent<TowerData>() : nullptr;
    // An object without level records goes back before the slot or the money is touched, so a
    // failed build costs nothing and leaves the slot empty.
    if (!data) {
        Log::Error("'" + *ChosenTemplate() + "' is no tower: it has no level records");
        if (built) Pool::Current().Release(*built);
        return;
    }
    if (SoundManager* s = Sounds()) s->BuildGunSound();
    tower_gun[static_cast<std::size_t>(index)] = built;
    gameManager->SetMONEY(gameManager->MONEY() - data->CurrentLevel().cost);
    CreditSpending(*data, data->CurrentLevel().cost);
    ShowUpgradePrice(*data);
}

// Call only after canUpgradeTower, which has checked the money and `gameManager`.
void Control::Upgrade(TowerData& data) {
    if (SoundManager* s = Sounds()) s->UpGradeSound();
    // The old level's direction sprite goes before the new level's set takes over.
    if (ShootEnemies* gun = data.gameObject().GetComponent<ShootEnemies>()) gun->Rotation_gun(-1);
    // The level rises before the payment, so CurrentLevel() below is the level just bought. With
    // 300 money and a new level costing 120, 180 remains; paying first would charge the old
    // level's cost.
    data.increaseLevel();
    gameManager->SetMONEY(gameManager->MONEY() - data.CurrentLevel().cost);
    CreditSpending(data, data.CurrentLevel().cost);
    ShowUpgradePrice(data);
    // Hides the object at once instead of leaving it visible until the next Update.
    if (data.AtLastLevel()) SetShown(btn_DoneUp.Get(), false);
    ClosePanel(posOut);
}

void Control::ShowUpgradePrice(const TowerData& data) { SetCaption(btn_Uplevel, UpgradeText(data)); }

void Control::ShowSellValue() {
    if (const TowerData* data = TowerOn(index)) SetCaption(btn_Sell, PriceText(data->CurrentLevel().sell));
}

// The sell value is read before the release, while the tower still stands on the slot. TowerOn
// having found a tower also makes the unchecked `tower_gun` access below valid.
void Control::Sell_gun() {
    TowerData* data = TowerOn(index);
    if (!data) return;
    if (SoundManager* s = Sounds()) s->SellGunSound();
    gameManager->SetMONEY(gameManager->MONEY() + data->CurrentLevel().sell);
    Pool::Current().Release(data->gameObject());
    tower_gun[static_cast<std::size_t>(index)].Reset();
    ClosePanel(posOut);
    RemovePre_Choose();
    // The item parked under the drop target marks the slot taken; releasing it frees the slot.
    GameObject* ui = SlotUi(index);
    if (ui && ui->transform().childCount() > 0) Pool::Current().Release(ui->transform().GetChild(0)->gameObject());
}

void Control::RemovePre_Choose() {
    const ObjectRef* marker = At(tower, index);
    PlaceTower* place = marker && marker->Get() ? (*marker)->GetComponent<PlaceTower>() : nullptr;
    if (place) place->remove();
}

void Control::Onclick_Updone() { ClosePanel(posOut); }

// Goes through UpLevel, so on an occupied slot this upgrades the standing tower instead of
// building. The choice stays in `countTower` for later UpLevel calls.
void Control::BuildTower1() {
    countTower = 0;
    UpLevel();
}

void Control::BuildTower2() {
    countTower = 1;
    UpLevel();
}

// Only moves the panel and leaves its object active, so `delPanelUpSell`, not visibility, tells
// whether it is open.
void Control::ClosePanel(Vec2 at) {
    SetAnchored(panel_control.Get(), at);
    delPanelUpSell = false;
}

// Leaves `index` alone: the panel's buttons act on the slot selected there, so the caller has to
// keep it in step with `slot`. If the panel or the drop target is missing, nothing changes, the
// open mark included.
void Control::OpenPanelOver(int slot) {
    GameObject* panel = panel_control.Get();
    GameObject* ui = SlotUi(slot);
    if (!panel || !ui) return;
    SetShown(panel, true);
    if (const TowerData* data = TowerOn(slot)) ShowTowerFacts(*data);
    PlaceUiBesideWorldSpot(*panel, ui->transform().position(), kTowerReach);
    delPanelUpSell = true;
}

// The level index counts from 0, so index 0 reads "LV 1". An unknown type shows the level without
// a title, and missing facts empty the second line so that no other tower's text lingers.
void Control::ShowTowerFacts(const TowerData& data) {
    const TowerLevel& level = data.CurrentLevel();
    const TowerType* type = TowerTypeOf(level.isMachineType);
    if (Label* name = text_Tower.Get())
        name->text = (type ? std::string(type->title) + "  " : "") + "LV " + std::to_string(data.currentLevelIndex + 1);
    std::optional<TowerFacts> facts = FactsOf(level.isMachineType, data.currentLevelIndex);
    if (Label* line = text_Facts.Get()) line->text = facts ? FactsLine(*facts) + "  " + EffectWord(*facts) : "";
}

}  // namespace holdout
