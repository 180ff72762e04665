/*
 * Builds the achievements panel, its reward badge and the state object that links them, and opens
 * the panel on request. BuildAchievementsPanel creates a canvas above the menu, finds or creates
 * the GameManager, and stores the panel, badge and badge text in its state. The panel's rows are
 * not built here: it receives the table and BuildRow as a callback to make them from. Opening goes
 * by object name in the active scene, so the name "panel_Achievement" must be the same in
 * BuildPanel and OpenAchievementsPanel.
 */
#include "app/scenes/AchievementsPanel.h"

#include <string_view>

#include "app/scenes/AchievementRows.h"
#include "app/scenes/UiParts.h"
#include "level/GameManagerBehavior.h"
#include "menus/AchiementItem.h"
#include "menus/Achievements.h"
#include "menus/InitMachineInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kOverMenu = 5;
// The height is the distance from one row to the next; BuildRow draws the card 8 units lower than
// that, 96 of 104, which leaves the gap between rows.
constexpr Vec2 kRow{820, 104};
constexpr Color kRowColour = Color::Rgb(45, 52, 70);

Label& LeftText(const char* name, Transform& parent, const Place& place, const std::string& text, float size, Color colour) {
    Label& label = ui::Text(name, parent, place, text, size, colour);
    label.alignment = TextAlign::MiddleLeft;
    return label;
}

// Makes one empty row and wires its parts into the AchiementItem. The texts start blank, since the
// row's achievement is not known here.
AchiementItem& BuildRow(Transform& list) {
    GameObject& row = ui::Panel("AchievementItem", list, {kCentre, {}, kRow - Vec2{0, 8}}, "", kRowColour);
    AchiementItem& item = row.AddComponent<AchiementItem>();
    ui::Panel("Icon", row.transform(), {{0, 0.5f}, {52, 0}, {72, 72}}, "icons/trophy");
    // The progress line begins with the title, so the row shows it once, there.
    item.text_Name = &LeftText("text_Name", row.transform(), {{0, 0.5f}, {315, 18}, {410, 40}}, "", 32, ui::kGold);
    item.text_Name->gameObject().SetActive(false);
    item.text_infor = &LeftText("text_infor", row.transform(), {{0, 0.5f}, {315, 0}, {410, 64}}, "", 30, ui::kLightText);
    // Measured from the right edge, while the texts are measured from the left. In the 820 wide
    // row the progress text ends at 520 and the coin starts at 523, so widening either makes them
    // meet.
    ui::Panel("Coin", row.transform(), {{1, 0.5f}, {-275, 0}, {44, 44}}, "icons/coin");
    item.text_Money = &LeftText("text_Money", row.transform(), {{1, 0.5f}, {-205, 2}, {90, 44}}, "", 30, ui::kGold);
    item.btn_Money = &ui::CaptionButton("btn_Money", row.transform(), {{1, 0.5f}, {-90, 0}, {156, 62}}, "ui/button_green", "COLLECT");
    // Has the same place and size as the COLLECT button, so a row is meant to show one or the
    // other; change both together.
    GameObject& done = ui::Panel("DoneAchi", row.transform(), {{1, 0.5f}, {-90, 0}, {156, 62}}, "ui/button_grey");
    ui::Text("Text", done.transform(), {kCentre, {0, 4}, {156, 62}}, "DONE", 28, ui::kDarkText);
    item.DoneAchi = &done;
    return item;
}

// The scroll frame inside the panel's box, and the top-anchored list the rows go into.
RectTransform& BuildList(GameObject& box, Achievements& panel) {
    // Shifted down by 24 to clear the ribbon: in the 620 high box this leaves 96 units above the
    // frame and 48 below it.
    GameObject& frame = ui::Part("panel_Scroll", box.transform(), {kCentre, {0, -24}, {kRow.x + 20, 476}});
    frame.AddComponent<Image>("", Color::Rgb(20, 24, 34, 200));
    frame.AddComponent<RectMask>();
    // The list starts with no height. Its anchor and pivot are on the top edge, so any height it
    // is given extends downward from the top of the frame.
    GameObject& list = ui::Part("panel_AchiScroll", frame.transform(), {{0.5f, 1}, {}, {kRow.x, 0}});
    RectTransform& rect = *list.GetComponent<RectTransform>();
    rect.pivot = {0.5f, 1};
    ScrollRect& scroll = frame.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.SetContent(&rect);
    panel.panel_Scroll = &frame;
    return rect;
}

GameObject& BuildPanel(Transform& canvas) {
    GameObject& root = CreateUiObject("panel_Achievement", canvas);
    root.SetActive(false);  // hidden until opened; opening is what builds the list
    root.GetComponent<RectTransform>()->Stretch();
    root.AddComponent<Image>("", Color::Rgb(10, 12, 20, 160));  // also takes the taps meant for the map
    Achievements& panel = root.AddComponent<Achievements>();
    GameObject& box = ui::Panel("panel_Box", root.transform(), {kCentre, {0, -10}, {920, 620}}, "ui/panel");
    ui::Panel("Ribbon", box.transform(), {{0.5f, 1}, {0, -4}, {620, 104}}, "ui/title_ribbon");
    ui::Text("text_Title", box.transform(), {{0.5f, 1}, {0, 0}, {520, 70}}, "ACHIEVEMENTS", 46);
    panel.btn_Back = &ui::IconButton("btn_Back", box.transform(), {{1, 1}, {-30, -30}, {84, 84}}, "close", "ui/button_red");
    panel.panel_AchiScroll = &BuildList(box, panel);
    panel.panel_Achievements = &root;
    // Handed over as a function, so the panel can make as many rows as it has achievements.
    panel.AchievementItem = BuildRow;
    panel.achi = AchievementRows();
    // Must stay equal to the row pitch that BuildRow's card height is taken from, or the rows
    // overlap or drift apart.
    panel.rowSpacing = kRow.y;
    return root;
}

// The first object of that name, shown or not: the map holding the button starts hidden.
GameObject* Named(const Scene& scene, std::string_view name) {
    // Walks the scene's whole object list, because a lookup limited to active objects would miss
    // hidden ones.
    for (const auto& object : scene.objects())
        if (object->name() == name) return object.get();
    return nullptr;
}

// The count of ready rewards, on the map's achievements button when it is already built.
void BuildBadge(Scene& scene, Transform& canvas, GameManagerBehavior& state) {
    GameObject* button = Named(scene, "btn_Achievement");
    // On the button the badge sits at its top right corner; without a button it goes on this
    // canvas, 60 in and 150 down from the screen's corner. The map must therefore be built first
    // for the badge to move and hide with its button.
    Place place = button ? Place{{1, 1}, {-8, -8}, {48, 48}} : Place{{1, 1}, {-60, -150}, {48, 48}};
    GameObject& badge = ui::Panel("RedCircle", button ? button->transform() : canvas, place, "ui/badge");
    // Lets a tap on the badge reach the button below it.
    badge.GetComponent<Image>()->raycastTarget = false;
    state.Text_Achi = &ui::Text("Text_Achi", badge.transform(), {kCentre, {0, 2}, {48, 48}}, "", 28);
    state.RedCircle = &badge;
    badge.SetActive(false);
}

}  // namespace

void BuildAchievementsPanel(Scene& scene) {
    scene.CreateObject("InitMachineInfo").AddComponent<InitMachineInfo>();
    GameObject& canvas = CreateCanvas(scene, "AchievementsCanvas");
    canvas.GetComponent<Canvas>()->sortingOrder = kOverMenu;
    // Another builder may already have made the GameManager with its state, so both are reused
    // when found; a second one would split the references between two objects.
    GameObject* manager = Named(scene, "GameManager");
    if (!manager) manager = &scene.CreateObject("GameManager");
    GameManagerBehavior* state = manager->GetComponent<GameManagerBehavior>();
    if (!state) state = &manager->AddComponent<GameManagerBehavior>();
    state->panel_Achi = &BuildPanel(canvas.transform());
    BuildBadge(scene, canvas.transform(), *state);
}

bool OpenAchievementsPanel() {
    Scene* scene = Engine::Current().scenes().activeScene();
    // With no active scene, or one without the panel, this ends in the warning and false instead
    // of a null access.
    GameObject* panel = scene ? Named(*scene, "panel_Achievement") : nullptr;
    if (!panel) {
        Log::Warning("achievements: this screen has none to show");
        return false;
    }
    panel->SetActive(true);
    return true;
}

}  // namespace holdout
