/*
 * Builds the field guide as a hidden dialog with a column of tab buttons and, for each tab, a row
 * of ten pages seen through a window one page wide. AddPages puts the pages side by side, then
 * gives the ScrollRectSnap its page count and buttons. BuildInfoPanel hands the tabs, page sets
 * and sliding parts to Infor and leaves the tower tab as the one that shows. The canvas stays
 * hidden throughout, so its components are fully filled in before they first wake.
 */
#include "app/scenes/InfoPanel.h"

#include <array>
#include <optional>
#include <string>

#include "app/scenes/DialogParts.h"
#include "app/scenes/InfoPages.h"
#include "app/scenes/UiParts.h"
#include "menus/ImageSpiner.h"
#include "menus/Infor.h"
#include "menus/ScrollRectSnap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "towers/TowerFacts.h"
#include "towers/TowerFactsText.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// Both the size of a page and of the window it is seen through, so exactly one page fits when the
// row is at rest.
constexpr Vec2 kPageSize{760, 430};
// With its width of 440 the column runs from -70 to 370, inside the page's right edge at 380 and
// clear of the glow, which ends at -80.
constexpr float kTextX = 150;  // the middle of the text column
constexpr float kTextWidth = 440;
constexpr Color kKindText = Color::Rgb(201, 90, 12);
constexpr Color kPageDot = Color::Rgb(170, 164, 150);

// Only the text is left-aligned. The place still gives the middle of the label, so the text starts
// at x minus half the width.
Label& LeftText(const std::string& name, Transform& parent, const Place& place, const std::string& text, float size,
                Color color) {
    Label& label = ui::Text(name, parent, place, text, size, color);
    label.alignment = TextAlign::MiddleLeft;
    return label;
}

// A tower's three levels in a table: damage, shots per second, range and effect.
void AddFactsTable(Transform& page, int typeNumber) {
    // On the page the table runs from 150 - 185 - 30 = -65 to 150 + 150 + 70 = 370, which keeps it
    // within the text column. A change to one centre or width has to be checked against its
    // neighbours.
    constexpr std::array<float, 5> kColumns{-185, -120, -40, 45, 150};  // column centres from the text column's
    constexpr std::array<float, 5> kWidths{60, 70, 90, 80, 140};
    auto cell = [&](const std::string& name, int column, float y, const std::string& text, Color color) {
        auto c = static_cast<std::size_t>(column);
        ui::Text(name, page, {kCentre, {kTextX + kColumns[c], y}, {kWidths[c], 30}}, text, 18, color);
    };
    const std::array<const char*, 5> heads{"LV", "DMG", "RATE", "RANGE", "EFFECT"};
    for (int c = 0; c < 5; ++c) cell(std::string("text_Head") + heads[c], c, -20, heads[c], kKindText);
    for (int level = 0; level < 3; ++level) {
        std::optional<TowerFacts> facts = FactsOf(typeNumber, level);
        // A level without facts leaves its line blank, and the others keep their places because y
        // comes from the level: -55, -89 and -123. FactsOf counts levels from 0, the table shows
        // them from 1.
        if (!facts) continue;
        float y = -55 - 34.0f * static_cast<float>(level);
        std::string row = "text_Level" + std::to_string(level + 1);
        cell(row + "Number", 0, y, std::to_string(level + 1), ui::kDarkText);
        cell(row + "Damage", 1, y, DamageText(facts->damage), ui::kDarkText);
        cell(row + "Rate", 2, y, RateText(facts->shotsPerSecond), ui::kDarkText);
        cell(row + "Range", 3, y, RangeText(facts->range), ui::kDarkText);
        cell(row + "Effect", 4, y, EffectWord(*facts), ui::kDarkText);
    }
}

// One page: the art on a slowly turning glow, the name, how it fights, a line about it, and for
// a tower (`typeNumber` 1 to 10) what each of its levels does.
void AddPage(Transform& row, int index, const InfoPage& page, int typeNumber) {
    // Pages are placed by their middle from the row's left edge: the first at 380, the second at
    // 1140, the last at 7220 in a row 7600 wide.
    GameObject& part = ui::Part("Page" + std::to_string(index + 1), row,
                                {{0, 0.5f}, {kPageSize.x * (static_cast<float>(index) + 0.5f), 0}, kPageSize});
    GameObject& glow = ui::Panel("Glow", part.transform(), {kCentre, {-225, 0}, {290, 290}}, "effects/aura", Color::Rgb(255, 214, 92, 170));
    // The art is a sibling of the glow and not its child, so it stays upright while the glow
    // turns.
    glow.AddComponent<ImageSpiner>().speed = -30;
    ui::Panel("Art", part.transform(), {kCentre, {-225, 0}, {220, 220}}, page.sprite);
    // Zero marks an enemy. A tower's texts move up and its line gets a smaller, lower box, from
    // 104 down to 20, to leave room for the table whose heads are at -20.
    bool tower = typeNumber > 0;
    float top = tower ? 170.0f : 120.0f;
    LeftText("text_Name", part.transform(), {kCentre, {kTextX, top}, {kTextWidth, 56}}, page.name, 44, ui::kDarkText);
    LeftText("text_Kind", part.transform(), {kCentre, {kTextX, top - 46}, {kTextWidth, 36}}, page.kind, 27, kKindText);
    LeftText("text_Line", part.transform(), {kCentre, {kTextX, tower ? 62.0f : -50.0f}, {kTextWidth, tower ? 84.0f : 170.0f}}, page.line,
             tower ? 21.0f : 28.0f, ui::kDarkText);
    if (tower) AddFactsTable(part.transform(), typeNumber);
}

// Page button i with its highlighted look lying over it, and its number on top.
void AddPageButton(Transform& parent, const std::string& prefix, int index, ScrollRectSnap& snap) {
    // Centred on the middle of the ten: index 0 lands at -4.5 * 78 = -351 and index 9 at 351. With
    // buttons 52 wide the row spans 754 of the page's 760.
    float x = (static_cast<float>(index) - (kInfoPages - 1) / 2.0f) * 78;  // a finger apart, the row as wide as the page
    GameObject& dot = ui::Panel(prefix + std::to_string(index + 1), parent, {kCentre, {x, -210}, {52, 52}}, "ui/button_round", kPageDot);
    Button& button = dot.AddComponent<Button>();
    GameObject& on = ui::Panel("On", dot.transform(), {kCentre, {}, {60, 60}}, "ui/button_round");
    on.SetActive(false);
    ui::Text("Number", dot.transform(), {kCentre, {0, 3}, {52, 52}}, std::to_string(index + 1), 24, ui::kDarkText);
    // Both lists grow together, so entry i in each belongs to page i. That holds only while the
    // buttons are added once each, in page order.
    snap.buttonRectOff.emplace_back(&button);
    snap.buttonRectOn.emplace_back(&on);
}

// A tab's pages: a snapping scroll view over a row of ten pages, and the ten page buttons.
GameObject& AddPages(Transform& scroll, const std::string& name, const std::string& buttonPrefix,
                     const std::array<InfoPage, kInfoPages>& pages, bool towers) {
    GameObject& tab = CreateUiObject(name, scroll);
    tab.GetComponent<RectTransform>()->Stretch();
    GameObject& view = ui::Panel("ScrollView", tab.transform(), {kCentre, {0, 40}, kPageSize}, "", Color::Rgb(120, 80, 40, 28));
    // Cuts off the other nine pages, which lie beside the window in the same row.
    view.AddComponent<RectMask>();
    ScrollRect& scrollRect = view.AddComponent<ScrollRect>();
    scrollRect.vertical = false;
    GameObject& row = CreateUiObject("Content", view.transform(), {kPageSize.x * kInfoPages, kPageSize.y});
    RectTransform& rowRect = *row.GetComponent<RectTransform>();
    // Anchored and pivoted at the left middle, so at position 0 the row's left edge meets the
    // window's and the first page fills it. AddPage counts its offsets from that same edge.
    rowRect.anchorMin = rowRect.anchorMax = rowRect.pivot = {0, 0.5f};
    scrollRect.SetContent(&rowRect);
    // Tower type numbers start at 1, which keeps 0 free to mean a page without a facts table.
    for (int i = 0; i < kInfoPages; ++i) AddPage(row.transform(), i, pages[i], towers ? i + 1 : 0);
    ScrollRectSnap& snap = view.AddComponent<ScrollRectSnap>();
    snap.screens = kInfoPages;
    for (int i = 0; i < kInfoPages; ++i) AddPageButton(tab.transform(), buttonPrefix, i, snap);
    return tab;
}

// A tab: its grey button with the lit look lying over it.
void AddTab(Transform& column, const std::string& name, const std::string& caption, float y, Ref<Button>& off, Ref<Button>& on) {
    Place place{kCentre, {0, y}, {200, 78}};
    off = &ui::CaptionButton("btn_" + name + "Off", column, place, "ui/button_grey", caption);
    on = &ui::CaptionButton("btn_" + name + "On", column, place, "ui/button_orange", caption);
}

// A stretched part inside a fixed slot of the box: its resting place is anchored position (0, 0).
GameObject& Sliding(const std::string& name, GameObject& box, const Place& slot) {
    GameObject& holder = ui::Part(name + "Slot", box.transform(), slot);
    GameObject& part = CreateUiObject(name, holder.transform());
    part.GetComponent<RectTransform>()->Stretch();
    return part;
}

}  // namespace

void BuildInfoPanel(Scene& scene) {
    GameObject& panel = ui::DialogCanvas(scene, "panel_infor", ui::DialogOrder::Info);
    GameObject& box = ui::DialogBox("panel_Box", panel, {1080, 640}, "FIELD GUIDE");
    Infor& info = panel.AddComponent<Infor>();
    info.panel_infor = &panel;
    info.panel_Box = &box;

    GameObject& column = Sliding("panel_Button", box, {{0, 0.5f}, {150, -30}, {220, 520}});
    AddTab(column.transform(), "Tower", "TOWERS", 150, info.btn_TowerOff, info.btn_TowerOn);
    AddTab(column.transform(), "Enemy", "ENEMIES", 55, info.btn_EnemyOff, info.btn_EnemyOn);
    info.btn_Back = &ui::CaptionButton("btn_InforBack", column.transform(), {kCentre, {0, -190}, {200, 78}}, "ui/button_green", "BACK");
    info.panel_Button = &column;

    GameObject& scroll = Sliding("panel_Scroll", box, {kCentre, {100, -30}, {780, 530}});
    info.panel_Tower = &AddPages(scroll.transform(), "panel_Tower", "btn_TowerPage", TowerPages(), true);
    GameObject& enemies = AddPages(scroll.transform(), "panel_Enemy", "btn_EnemyPage", EnemyPages(), false);
    // Both page sets fill the same slot, so one of them has to be hidden. The enemies' lit button
    // is hidden below to match.
    enemies.SetActive(false);
    info.panel_Enemy = &enemies;
    info.panel_Scroll = &scroll;
    info.btn_EnemyOn->gameObject().SetActive(false);
}

}  // namespace holdout
