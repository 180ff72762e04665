#include "app/scenes/LevelSlots.h"

#include <string>

#include "app/scenes/LevelWorld.h"
#include "app/scenes/UiParts.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "towers/Control.h"
#include "towers/DelPanel.h"
#include "towers/PlaceTower.h"
#include "towers/TowerPanelStats.h"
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
    Label* tower = nullptr;
    Label* facts = nullptr;
    Label* results = nullptr;
    Button* target = nullptr;
    Label* allInRange = nullptr;
};

// A button whose first label is the price the controller writes, with what it does above it.
Button& PriceButton(const std::string& name, Transform& panel, float x, const std::string& sprite, const std::string& word) {
    GameObject& button = ui::Panel(name, panel, {kCentre, {x, -86}, {150, 66}}, sprite);
    ui::Text("Text", button.transform(), {kCentre, {0, -11}, {140, 34}}, "", 26);
    ui::Text("Word", button.transform(), {kCentre, {0, 16}, {140, 24}}, word, 19);
    return button.AddComponent<Button>();
}

// The priority button: the word on its left, the priority the controller writes on its right.
Button& TargetButton(Transform& panel) {
    // As tall as a finger needs on a phone; the price buttons keep their gap below it.
    GameObject& button = ui::Panel("btn_Target", panel, {kCentre, {0, -5}, {310, 68}}, "ui/button_blue");
    Label& caption = ui::Text("Text", button.transform(), {kCentre, {40, 1}, {190, 34}}, "", 22);
    caption.alignment = TextAlign::MiddleRight;
    Label& word = ui::Text("Word", button.transform(), {kCentre, {-68, 1}, {130, 30}}, "TARGET", 17);
    word.alignment = TextAlign::MiddleLeft;
    return button.AddComponent<Button>();
}

// The tower's name and level, what it does and what it has done, its target priority, over its
// two buttons; opened beside the tower.
Panel CreatePanel(Transform& hud) {
    Panel p;
    p.panel = &ui::Panel("panel_control", hud, {kCentre, kClosed, {340, 264}}, "ui/panel_dark");
    p.tower = &ui::Text("text_Tower", p.panel->transform(), {kCentre, {0, 104}, {320, 30}}, "", 22, ui::kGold);
    p.facts = &ui::Text("text_Facts", p.panel->transform(), {kCentre, {0, 72}, {320, 26}}, "", 16);
    p.results = &ui::Text("text_Results", p.panel->transform(), {kCentre, {0, 44}, {320, 24}}, "", 16, ui::kGold);
    p.target = &TargetButton(p.panel->transform());
    p.allInRange = &ui::Text("text_AllInRange", p.panel->transform(), {kCentre, {0, -5}, {320, 40}}, "", 17);
    p.upgrade = &PriceButton("btn_Uplevel", p.panel->transform(), -80, "ui/button_green", "UPGRADE");
    p.canUpgrade = &ui::Panel("btn_DoneUp", p.upgrade->transform(), {{1, 1}, {-4, -4}, {28, 28}}, "icons/upgrade");
    p.sell = &PriceButton("btn_Sell", p.panel->transform(), 80, "ui/button_orange", "SELL");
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
    control.text_Tower = p.tower;
    control.text_Facts = p.facts;
    control.posIn = control.posOut = kClosed;
    object.SetActive(true);
    TowerPanelStats& stats = p.panel->AddComponent<TowerPanelStats>();
    stats.control = &control;
    stats.text_Results = p.results;
    stats.btn_Target = p.target;
    stats.text_AllInRange = p.allInRange;
}

}  // namespace holdout
