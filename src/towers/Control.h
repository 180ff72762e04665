#pragma once
// The level's slot controller: which tower stands on which slot, building, upgrading and
// selling with the level money, and the small panel that shows a built tower's level, what it
// does, its upgrade price and sell value, next to the tower. One per level; `instance()` is the running level's.

#include <string>
#include <vector>

#include "common/SceneInstance.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"

namespace holdout {

class Button;
class GameManagerBehavior;
class Label;
class TowerData;

class Control final : public Component, public SceneInstance<Control> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The selected slot is empty and the money covers the chosen tower's first level.
    bool canPlaceTower() const;
    // The selected slot holds a tower with a next level the money covers.
    bool canUpgradeTower() const;
    // Builds on the selected slot when it can, else upgrades its tower when it can.
    void UpLevel();
    void Sell_gun();
    // Removes the selected slot's range indicator.
    void RemovePre_Choose();
    void Onclick_Updone();
    // The build popup's two buttons: the first or second tower of the level's list.
    void BuildTower1();
    void BuildTower2();

    // Moves the panel to `at` at once and marks it closed.
    void ClosePanel(Vec2 at);
    // The panel beside the slot's drop target, marked open.
    void OpenPanelOver(int slot);
    // The tower on a slot (null for none or an index outside the level).
    TowerData* TowerOn(int slot) const;
    GameObject* SlotUi(int slot) const;

    // Scene data.
    std::vector<ObjectRef> tower;              // slot markers (PlaceTower)
    std::vector<ObjectRef> towerUI;            // drop targets and panel anchors (Slot)
    std::vector<ObjectRef> tower_gun;          // the tower built on each slot, or none
    std::vector<std::string> template_Tower;   // tower templates by tower-bar index
    Ref<GameManagerBehavior> gameManager;
    Ref<Button> btn_Uplevel;
    Ref<Button> btn_Sell;
    ObjectRef btn_DoneUp;
    ObjectRef panel_control;
    Vec2 posIn, posOut;
    Ref<Label> text_Tower;  // the selected tower's name and level
    Ref<Label> text_Facts;  // what it does at that level

    // State.
    int index = -1;       // selected slot
    int countTower = -1;  // tower-bar index of the tower to build
    bool delPanelUpSell = false;

private:
    void Build();
    void Upgrade(TowerData& data);
    void ShowUpgradePrice(const TowerData& data);
    void ShowSellValue();
    void ShowTowerFacts(const TowerData& data);
    const std::string* ChosenTemplate() const;
};

}  // namespace holdout
