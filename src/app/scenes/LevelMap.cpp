#include "app/scenes/LevelMap.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/scenes/UiParts.h"
#include "menus/ScrollMain.h"
#include "menus/SelectLevel.h"
#include "menus/StarLevel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kArtSize{3840, 720};
// The map scrolls as far as the horde's fort and a little past it; the art beyond is not used.
constexpr Vec2 kMapSize{2700, 720};
constexpr float kFirstLevelX = 100;  // from the map's left edge
// The map opens at the left for the first eleven levels and then scrolled by 1/60 of its scroll
// range for each level passed: about 24 units a level on a wide screen, 27 on a 4:3 one. Levels
// 76 units apart keep the newest open one on the screen the map opens on, from the first to the
// twentieth, on both; the zigzag keeps neighbours apart.
constexpr float kLevelStep = 76;
constexpr float kRowRise = 100;  // the route climbs and drops this far from its middle line
constexpr float kRouteMiddle = 40;  // above the map's middle: the upgrade button sits below
constexpr Vec2 kNodeSize{128, 128};
constexpr float kRoadWidth = 34;
constexpr Vec2 kFortGate{2400, 62};  // the foot of the fort's gate in the map art
constexpr Color kLockedText = Color::Rgb(62, 68, 78);

// Where level `index` sits on the map, from its left edge and its middle: the route zigzags
// up and down the meadow, so that neighbours and their stars never overlap.
Vec2 LevelSpot(int index) {
    float side = index % 2 == 0 ? -1.0f : 1.0f;
    float sway = std::sin(static_cast<float>(index) * 1.3f) * 12;
    return {kFirstLevelX + kLevelStep * static_cast<float>(index), kRouteMiddle + side * kRowRise + sway};
}

Place OnMap(Vec2 spot, Vec2 size) { return {{0, 0.5f}, spot, size}; }

// One stretch of road, laid from one spot to the next under the level nodes.
void AddRoad(Transform& content, Vec2 from, Vec2 to) {
    Vec2 along = to - from;
    float length = std::sqrt(along.x * along.x + along.y * along.y);
    GameObject& road = ui::Panel("Road", content, OnMap(Vec2::Lerp(from, to, 0.5f), {length, kRoadWidth}), "menu/road");
    road.transform().SetLocalRotation(std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
}

// The road through all twenty levels, on to the gate of the horde's fort past the last one.
void AddRoute(Transform& content) {
    for (int i = 0; i + 1 < SelectLevel::kLevels; ++i) AddRoad(content, LevelSpot(i), LevelSpot(i + 1));
    AddRoad(content, LevelSpot(SelectLevel::kLevels - 1), kFortGate);
}

// Three star slots under a node; the filled stars over them start hidden.
void AddStars(GameObject& open, StarLevel& stars) {
    const Vec2 spots[] = {{-40, -62}, {0, -72}, {40, -62}};
    ObjectRef* filled[] = {&stars.obj1, &stars.obj2, &stars.obj3};
    for (int s = 0; s < 3; ++s) {
        ui::Panel("StarSlot", open.transform(), {kCentre, spots[s], {42, 42}}, "icons/star_empty");
        GameObject& star = ui::Panel("Star" + std::to_string(s + 1), open.transform(), {kCentre, spots[s], {42, 42}}, "icons/star");
        star.SetActive(false);
        *filled[s] = &star;
    }
}

// A level's node: the locked look always underneath, the open look (button and stars) over it,
// shown by the map while the level is open.
void AddLevel(Transform& content, SelectLevel& map, int index) {
    std::string number = std::to_string(index + 1);
    GameObject& spot = ui::Part("Level_" + number, content, OnMap(LevelSpot(index), kNodeSize));
    GameObject& locked = ui::Panel("Locked", spot.transform(), {kCentre, {}, kNodeSize}, "menu/level_locked");
    ui::Text("Number", locked.transform(), {kCentre, {0, 14}, {90, 56}}, number, 42, kLockedText);
    ui::Panel("Lock", locked.transform(), {kCentre, {0, -30}, {30, 30}}, "ui/lock");

    GameObject& open = ui::Part("panel_Level" + number, spot.transform(), {kCentre, {}, kNodeSize});
    open.SetActive(false);
    GameObject& node = ui::Panel("btn_Level" + number, open.transform(), {kCentre, {}, kNodeSize}, "menu/level_node");
    ui::Text("Number", node.transform(), {kCentre, {0, 10}, {90, 60}}, number, 50);
    StarLevel& stars = open.AddComponent<StarLevel>();
    stars.level = index;
    AddStars(open, stars);
    auto at = static_cast<std::size_t>(index);
    map.btn_Level[at] = &node.AddComponent<Button>();
    map.panel_Level[at] = &open;
}

void AddScrollingMap(GameObject& panel, SelectLevel& map) {
    GameObject& view = ui::Part("scroll_Map", panel.transform(), {});
    view.GetComponent<RectTransform>()->Stretch();
    view.AddComponent<RectMask>();
    GameObject& content = ui::Part("Content", view.transform(), {{0, 0.5f}, {}, kMapSize});
    content.GetComponent<RectTransform>()->pivot = {0, 0.5f};
    ui::Panel("img_Map", content.transform(), {{0, 0.5f}, {kArtSize.x / 2, 0}, kArtSize}, "menu/map");
    AddRoute(content.transform());
    for (int i = 0; i < SelectLevel::kLevels; ++i) AddLevel(content.transform(), map, i);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.SetContent(content.GetComponent<RectTransform>());
    view.AddComponent<ScrollMain>();
}

void AddTopBar(Transform& panel, SelectLevel& map) {
    map.btn_Exit = &ui::IconButton("btn_Exit", panel, {{0, 1}, {64, -60}, {92, 92}}, "close", "menu/button_round_red");
    GameObject& total = ui::Panel("panel_TotalStar", panel, {{0, 1}, {250, -60}, {220, 70}}, "menu/counter");
    ui::Panel("Star", total.transform(), {{0, 0.5f}, {36, 2}, {60, 60}}, "icons/star");
    map.text_TotalStar = &ui::Text("text_TotalStar", total.transform(), {kCentre, {26, 2}, {140, 56}}, "X 0", 38, ui::kGold);
    GameObject& caption = ui::Panel("img_MapTitle", panel, {{0.5f, 1}, {0, -52}, {440, 86}}, "ui/title_ribbon");
    ui::Text("Text", caption.transform(), {kCentre, {0, 6}, {380, 60}}, "CHOOSE A LEVEL", 36);
    map.btn_Setting = &ui::IconButton("btn_Setting", panel, {{1, 1}, {-64, -60}, {92, 92}}, "settings", "menu/button_round_blue");
    map.btn_Achievement = &ui::IconButton("btn_Achievement", panel, {{1, 1}, {-170, -60}, {92, 92}}, "trophy");
    map.btn_Ranking = &ui::IconButton("btn_Ranking", panel, {{1, 1}, {-276, -60}, {92, 92}}, "ranking", "menu/button_round_green");
    map.btn_Upgrade = &ui::CaptionButton("btn_Upgrade", panel, {{1, 0}, {-170, 64}, {280, 96}}, "ui/button_orange", "UPGRADE");
}

// The difficulty panel: pops in over the map when a level is pressed.
void AddDifficulty(Transform& panel, SelectLevel& map) {
    GameObject& box = ui::Panel("panelStart", panel, {kCentre, {0, -10}, {700, 400}}, "ui/panel");
    box.transform().SetLocalScale({0, 0});
    ui::Panel("Ribbon", box.transform(), {{0.5f, 1}, {0, -6}, {560, 92}}, "ui/title_ribbon");
    ui::Text("Title", box.transform(), {{0.5f, 1}, {0, -2}, {520, 70}}, "DIFFICULTY", 44);
    struct Grade {
        const char* name;
        const char* sprite;
        const char* caption;
        Ref<Button>* button;
    };
    const Grade grades[] = {{"btn_Easy", "ui/button_green", "EASY", &map.btn_Easy},
                            {"btn_Medium", "ui/button_orange", "MEDIUM", &map.btn_Medium},
                            {"btn_Hard", "ui/button_red", "HARD", &map.btn_Hard}};
    for (int g = 0; g < 3; ++g) {
        float x = -210 + 210 * static_cast<float>(g);
        for (int s = 0; s <= g; ++s)
            ui::Panel("Star", box.transform(), {kCentre, {x + 46 * (static_cast<float>(s) - g / 2.0f), 40}, {52, 52}}, "icons/star");
        *grades[g].button = &ui::CaptionButton(grades[g].name, box.transform(), {kCentre, {x, -70}, {190, 84}}, grades[g].sprite,
                                               grades[g].caption);
    }
    map.btn_CloseDifficulty =
        &ui::IconButton("btn_CloseDifficulty", box.transform(), {{1, 1}, {-30, -34}, {72, 72}}, "close", "menu/button_round_red");
    map.panelStart = &box;
}

}  // namespace

LevelMapParts BuildLevelMap(Transform& canvas) {
    GameObject& panel = CreateUiObject("panel_Map", canvas);
    panel.SetActive(false);
    panel.GetComponent<RectTransform>()->Stretch();
    SelectLevel& map = panel.AddComponent<SelectLevel>();
    AddScrollingMap(panel, map);
    AddTopBar(panel.transform(), map);
    Button& info = ui::IconButton("btn_Infor", panel.transform(), {{1, 1}, {-382, -60}, {92, 92}}, "info", "menu/button_round_blue");
    AddDifficulty(panel.transform(), map);
    return {map, info};
}

}  // namespace holdout
