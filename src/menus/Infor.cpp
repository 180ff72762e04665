/*
 * Each opening resets the box to 1.5 times its size and puts the tab column and pages at their out
 * positions. The box then scales to 1, and only the end of that tween starts the two slides. Start
 * wires the buttons, which switch tabs or hand over to the parent panel.
 */
#include "menus/Infor.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenekit/SceneUi.h"

namespace holdout {
namespace {

void PlaceAt(GameObject* part, Vec2 position) {
    if (!part) return;
    // A slide left running from an earlier opening would otherwise keep moving the part after it
    // is placed.
    Tweens::Kill(*part);
    if (RectTransform* rect = part->GetComponent<RectTransform>()) rect->anchoredPosition = position;
}

void SlideTo(GameObject* part, Vec2 position, float seconds) {
    if (part) Tweens::MoveAnchored(*part, position, seconds).SetEase(Ease::InOutBack);
}

}  // namespace

void Infor::OnEnable() {
    GameObject* grows = panel_Box ? panel_Box.Get() : panel_infor.Get();
    SetSize(grows, 1.5f);
    PlaceAt(panel_Scroll.Get(), posOutScroll);
    PlaceAt(panel_Button.Get(), posOutButton);
    if (grows) Tweens::Scale(*grows, {1, 1}, 0.7f).OnComplete([this] { SlideIn(); });
}

void Infor::SlideIn() {
    SlideTo(panel_Button.Get(), posIn, 0.3f);
    SlideTo(panel_Scroll.Get(), posIn, 0.6f);
}

void Infor::Start() {
    OnClick(*this, btn_EnemyOff, "btn_EnemyOff", [this] { ShowTab(true); });
    OnClick(*this, btn_TowerOff, "btn_TowerOff", [this] { ShowTab(false); });
    OnClick(*this, btn_Back, "btn_Back", [this] { Back(); });
}

void Infor::ShowTab(bool enemies) {
    PlayClickSound();
    // Only the "On" looks and the page panels are switched; the "Off" buttons are left as they
    // are.
    SetShown(PartOf(btn_EnemyOn), enemies);
    SetShown(panel_Enemy.Get(), enemies);
    SetShown(PartOf(btn_TowerOn), !enemies);
    SetShown(panel_Tower.Get(), !enemies);
}

void Infor::Back() {
    SetShown(panel_infor.Get(), false);
    PlayClickSound();
    SetShown(parentPanel.Get(), true);
}

}  // namespace holdout
