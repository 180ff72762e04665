/*
 * Composes the title screen on a canvas: a full-screen meadow, and over it a panel with the
 * scenery, the game's name and the start button. BuildTitlePanel parks the panel above the screen
 * and returns its StartGame component, which gets the panel, the button and the parked position.
 * The meadow is a sibling of the panel, so it stays put while the panel moves.
 */
#include "app/scenes/TitlePanel.h"

#include "app/scenes/UiParts.h"
#include "menus/StartGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kAbove{0, 760};  // out of sight over the top of the screen

// Two towers hold the road while the horde comes up it.
void AddScenery(Transform& panel) {
    struct Figure {
        const char* name;
        const char* sprite;
        Vec2 at;
        float size;
    };
    // The offsets count from the panel's middle, and `size` is both width and height.
    const Figure figures[] = {
        {"img_TowerLeft", "towers/machine_3", {-470, -120}, 190}, {"img_TowerRight", "towers/tesla_3", {470, -110}, 190},
        {"img_Zombie", "enemies/1enemy", {-170, -255}, 120},      {"img_Runner", "enemies/2enemy", {-40, -275}, 110},
        {"img_Golem", "enemies/8enemy", {150, -250}, 150},
    };
    for (const Figure& f : figures) ui::Panel(f.name, panel, {kCentre, f.at, {f.size, f.size}}, f.sprite);
}

void AddName(Transform& panel) {
    GameObject& ribbon = ui::Panel("img_Ribbon", panel, {kCentre, {0, 150}, {980, 230}}, "ui/title_ribbon");
    // The title is a child of the ribbon, so its offset counts from the ribbon's middle, not the
    // panel's.
    Label& title = ui::Text("text_Title", ribbon.transform(), {kCentre, {0, 14}, {900, 160}}, "HOLDOUT", 120);
    title.color = ui::kGold;
    ui::Text("text_Tagline", panel, {kCentre, {0, 20}, {900, 50}}, "HOLD THE ROAD.  STOP THE HORDE.", 34, ui::kDarkText);
}

}  // namespace

StartGame& BuildTitlePanel(Transform& canvas) {
    GameObject& meadow = CreateUiObject("img_Meadow", canvas);
    meadow.GetComponent<RectTransform>()->Stretch();
    meadow.AddComponent<Image>("menu/title_bg");

    GameObject& panel = CreateUiObject("panel_Title", canvas);
    RectTransform& rect = *panel.GetComponent<RectTransform>();
    rect.Stretch();
    rect.anchoredPosition = kAbove;  // it drops in when the menu starts
    AddScenery(panel.transform());
    AddName(panel.transform());
    Button& start = ui::CaptionButton("btn_Start", panel.transform(), {kCentre, {0, -110}, {340, 116}}, "ui/button_green", "PLAY");

    StartGame& title = panel.AddComponent<StartGame>();
    title.panelStart = &panel;
    // Shares kAbove with the parked panel, so changing that constant moves both.
    title.posOut = kAbove;
    title.btn_Start = &start;
    return title;
}

}  // namespace holdout
