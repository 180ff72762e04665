#include "app/scenes/LevelSlots.h"

#include <string>

#include "app/scenes/LevelWorld.h"
#include "app/scenes/UiParts.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "towers/Control.h"
#include "towers/DelPanel.h"
#include "towers/PlaceTower.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// Far below the screen whatever its shape: the panel is closed there.
constexpr Vec2 kClosed{0, -5000};

struct Panel {
    GameObject* panel = nullptr;
    Button* upgrade = nullptr;
    Button* sell = nullptr;
    GameObject* canUpgrade = nullptr;
};

// Two buttons side by side, centred on the slot it opens over.
Panel CreatePanel(Transform& hud) {
    Panel p;
    p.panel = &ui::Part("panel_control", hud, {kCentre, kClosed, {250, 84}});
    p.upgrade = &ui::CaptionButton("btn_Uplevel", p.panel->transform(), {kCentre, {-64, 0}, {118, 64}}, "ui/button_green", "");
    p.canUpgrade = &ui::Panel("btn_DoneUp", p.upgrade->transform(), {{1, 1}, {-6, -6}, {30, 30}}, "icons/upgrade");
    p.sell = &ui::CaptionButton("btn_Sell", p.panel->transform(), {kCentre, {64, 0}, {118, 64}}, "ui/button_orange", "");
    return p;
}

void WireMarkers(const LevelWorld& world, const Panel& p) {
    for (GameObject* marker : world.slots) {
        PlaceTower* place = marker->GetComponent<PlaceTower>();
        place->posIn = kClosed;
        place->btn_Uplevel = p.upgrade;
        place->btn_Sell = p.sell;
        place->panel_control = p.panel;
    }
    world.catcher->posOut = kClosed;
}

}  // namespace

void CreateSlotControl(Scene& scene, const LevelWorld& world, Transform& hud) {
    Panel p = CreatePanel(hud);
    WireMarkers(world, p);
    GameObject& object = scene.CreateObject("Control");
    object.SetActive(false);  // wakes with every field in place
    Control& control = object.AddComponent<Control>();
    for (GameObject* marker : world.slots) {
        control.tower.emplace_back(marker);
        control.towerUI.emplace_back(&marker->transform().GetChild(0)->gameObject());
    }
    for (const TowerType& type : TowerTypes()) control.template_Tower.emplace_back(type.templateName);
    control.gameManager = GameManagerBehavior::Find();
    control.btn_Uplevel = p.upgrade;
    control.btn_Sell = p.sell;
    control.btn_DoneUp = p.canUpgrade;
    control.panel_control = p.panel;
    control.posIn = control.posOut = kClosed;
    object.SetActive(true);
}

}  // namespace holdout
