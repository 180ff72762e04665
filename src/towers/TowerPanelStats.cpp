/*
 * Refreshes the lower lines of the tower panel every frame from the tower selected in the slot
 * controller, and steps that tower's target priority on a press. The selection is looked up anew
 * in each call, so no tower pointer is held between frames. Whether the tower has a ShootEnemies
 * component decides between the priority button and the text in its place.
 */
#include "towers/TowerPanelStats.h"

#include <cmath>

#include "level/ResultsText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"
#include "towers/Control.h"
#include "towers/PanelTexts.h"
#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"

namespace holdout {
namespace {

constexpr int kIceType = 2;

// Called every frame, so the label is written only when the text differs; an empty reference is
// skipped.
void SetText(const Ref<Label>& label, const std::string& text) {
    Label* l = label.Get();
    if (l && l->text != text) l->text = text;
}

}  // namespace

std::string ResultsLine(float damage, int kills) {
    return "DAMAGE " + Grouped(std::llround(damage)) + "   KILLS " + Grouped(kills);
}

void TowerPanelStats::Start() {
    OnClick(*this, btn_Target, "btn_Target", [this] { StepPriority(); });
}

// Gives a tower only while the controller's delPanelUpSell is set; callers must take null as
// nothing selected.
TowerData* TowerPanelStats::Selected() const {
    const Control* slots = control.Get();
    return slots && slots->delPanelUpSell ? slots->TowerOn(slots->index) : nullptr;
}

void TowerPanelStats::Update() {
    TowerData* tower = Selected();
    if (!tower) return;
    SetText(text_Results, ResultsLine(tower->tally.damage, tower->tally.kills));
    const ShootEnemies* gun = tower->gameObject().GetComponent<ShootEnemies>();
    SetShown(btn_Target, gun != nullptr);
    if (Label* all = text_AllInRange.Get()) SetShown(&all->gameObject(), gun == nullptr);
    if (gun) {
        SetCaption(btn_Target, std::string(TargetPriorityTitle(gun->priority)));
    } else {
        bool slows = tower->CurrentLevel().isMachineType == kIceType;
        SetText(text_AllInRange, slows ? "SLOWS EVERY ENEMY IN RANGE" : "HITS EVERY ENEMY IN RANGE");
    }
}

void TowerPanelStats::StepPriority() {
    TowerData* tower = Selected();
    ShootEnemies* gun = tower ? tower->gameObject().GetComponent<ShootEnemies>() : nullptr;
    if (!gun) return;
    PlayClickSound();
    gun->priority = NextTargetPriority(gun->priority);
    // Shows the new priority at once instead of at the next Update.
    SetCaption(btn_Target, std::string(TargetPriorityTitle(gun->priority)));
}

}  // namespace holdout
