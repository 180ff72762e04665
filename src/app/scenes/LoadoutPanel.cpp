#include "app/scenes/LoadoutPanel.h"

#include <array>
#include <cctype>
#include <string>

#include "app/scenes/UiParts.h"
#include "menus/PickGun.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCard{160, 230};
constexpr Vec2 kArt{0, 37};  // the middle of the card's picture frame
constexpr float kCardStep = 176;
constexpr float kSlotStep = 150;
constexpr float kFirstSlotX = -2 * kSlotStep;

// Coins for towers 2 to 10 (tower 1 comes with the game). A victory pays the level's score / 28
// on Medium: about 70 coins on the first level, 200 by the seventh, 330 by the fifteenth and 450
// on the last. The starting purse buys one tower, and a player who wins each level once on
// Medium can buy the next one every two levels or so, the tenth before level 17 (bench: make
// campaign prints each level's score).
constexpr std::array<int, PickGun::kBuyButtons> kTowerPrices{300, 350, 350, 400, 400, 450, 450, 550, 650};

std::size_t At(int index) { return static_cast<std::size_t>(index); }

std::string ArtOf(const TowerType& type) {
    std::string art = "towers/";
    for (char c : type.name) art += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return art + "_1";
}

std::string Upper(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The cover that keeps a tower from being picked until bought; child 1 holds the price.
void AddPriceTag(GameObject& card, PickGun& screen, int buyIndex) {
    GameObject& cover = ui::Panel("btn_Buy", card.transform(), {kCentre, {}, kCard}, "menu/buy_cover");
    ui::Panel("Coin", cover.transform(), {kCentre, {-36, -81}, {34, 34}}, "icons/coin");
    ui::Text("Price", cover.transform(), {kCentre, {14, -81}, {90, 36}}, std::to_string(kTowerPrices[At(buyIndex)]), 30, ui::kGold);
    ui::Panel("Lock", cover.transform(), {kCentre, kArt, {64, 64}}, "ui/lock");
    screen.btn_Buy[At(buyIndex)] = &cover.AddComponent<Button>();
}

void AddCard(Transform& content, PickGun& screen, const TowerType& type) {
    int index = type.number - 1;
    Place place{{0, 0.5f}, {kCard.x / 2 + 10 + kCardStep * static_cast<float>(index), 0}, kCard};
    GameObject& card = ui::Panel("Tower" + std::to_string(type.number), content, place, "menu/card");
    GameObject& glow = ui::Panel("growLight", card.transform(), {kCentre, kArt, {170, 170}}, "menu/glow");
    glow.SetActive(false);
    ui::Panel("Art", card.transform(), {kCentre, kArt, {116, 116}}, ArtOf(type));
    ui::Text("Name", card.transform(), {kCentre, {0, -46}, {150, 36}}, Upper(type.name), 26, ui::kLightText);
    GameObject& pick = ui::Panel("gun_Main", card.transform(), {kCentre, {}, kCard}, "", Color::Rgb(0, 0, 0, 0));
    screen.gun_Main[At(index)] = &pick.AddComponent<Button>();
    if (index > 0) AddPriceTag(card, screen, index - 1);
    GameObject& mark = ui::Panel("selected", card.transform(), {kCentre, {56, 94}, {52, 52}}, "menu/check");
    mark.SetActive(false);
    screen.growLight[At(index)] = &glow;
    screen.selected[At(index)] = &mark;
}

void AddTowerList(Transform& box, PickGun& screen) {
    GameObject& view = ui::Part("panel_Scroll", box, {kCentre, {0, 92}, {1100, 250}});
    view.AddComponent<RectMask>();
    float width = kCardStep * static_cast<float>(PickGun::kTowers) + 20;
    GameObject& content = ui::Part("Content", view.transform(), {{0, 0.5f}, {}, {width, 250}});
    content.GetComponent<RectTransform>()->pivot = {0, 0.5f};
    for (const TowerType& type : TowerTypes()) AddCard(content.transform(), screen, type);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = MovementType::Clamped;
    scroll.SetContent(content.GetComponent<RectTransform>());
    screen.panel_Scroll = &view;
}

// The bar of five slots: frames that never move, and over them the picked towers' icons and
// the empty-slot markers, lined up left to right as they are shown.
void AddLoadoutBar(Transform& box, PickGun& screen) {
    Place barPlace{kCentre, {0, -118}, {5 * kSlotStep, 130}};
    GameObject& frames = ui::Part("Slots", box, barPlace);
    for (int s = 0; s < PickGun::kSlots; ++s)
        ui::Panel("Frame", frames.transform(), {kCentre, {kFirstSlotX + kSlotStep * static_cast<float>(s), 0}, {124, 120}}, "menu/slot_frame");
    GameObject& row = ui::Part("gun_WarRow", box, barPlace);
    RowLayout& layout = row.AddComponent<RowLayout>();
    layout.first = {kFirstSlotX, 0};
    layout.spacing = kSlotStep;
    for (const TowerType& type : TowerTypes()) {
        GameObject& icon = ui::Panel("gun_War" + std::to_string(type.number), row.transform(), {kCentre, {}, {116, 112}}, "menu/tower_frame");
        ui::Panel("Art", icon.transform(), {kCentre, {}, {96, 96}}, ArtOf(type));
        GameObject& badge = ui::Panel("Remove", icon.transform(), {kCentre, {48, 46}, {42, 42}}, "menu/button_round_red");
        ui::Panel("Icon", badge.transform(), {kCentre, {0, 2}, {26, 26}}, "icons/close");
        icon.AddComponent<Button>();
        icon.SetActive(false);
        screen.gun_War[At(type.number - 1)] = &icon;
    }
    for (int m = 0; m < PickGun::kMarkers; ++m) {
        GameObject& marker = ui::Panel("gun_WarEmpty", row.transform(), {kCentre, {}, {116, 112}}, "menu/slot_empty");
        marker.SetActive(false);
        screen.gun_War[At(PickGun::kTowers + m)] = &marker;
    }
}

void AddPurse(Transform& box, PickGun& screen) {
    GameObject& purse = ui::Panel("panel_Money", box, {{0, 1}, {170, -62}, {230, 70}}, "menu/counter");
    ui::Panel("Coin", purse.transform(), {{0, 0.5f}, {36, 2}, {56, 56}}, "icons/coin");
    screen.money = &ui::Text("money", purse.transform(), {kCentre, {22, 2}, {150, 56}}, "0", 36, ui::kGold);
    screen.btn_ShopCoins = &ui::IconButton("btn_ShopCoins", box, {{0, 1}, {326, -62}, {72, 72}}, "plus", "menu/button_round_green");
}

void AddButtons(Transform& box, PickGun& screen) {
    screen.btn_Back = &ui::CaptionButton("btn_Back", box, {kCentre, {-390, -250}, {230, 86}}, "ui/button_blue", "BACK");
    screen.btn_upgrade = &ui::CaptionButton("btn_upgrade", box, {kCentre, {0, -250}, {260, 86}}, "ui/button_orange", "UPGRADE");
    screen.btn_Play = &ui::CaptionButton("btn_Play", box, {kCentre, {390, -250}, {260, 96}}, "ui/button_green", "PLAY");
}

}  // namespace

PickGun& BuildLoadoutPanel(Transform& canvas, const SoundManager& sounds) {
    GameObject& layer = CreateUiObject("panel_PickGun", canvas);
    layer.SetActive(false);
    layer.GetComponent<RectTransform>()->Stretch();
    ui::Shade("Shade", layer.transform());
    GameObject& box = ui::Panel("panel_Box", layer.transform(), {kCentre, {0, -20}, {1180, 650}}, "ui/panel");
    ui::Panel("Ribbon", box.transform(), {{0.5f, 1}, {0, -6}, {560, 92}}, "ui/title_ribbon");
    ui::Text("Title", box.transform(), {{0.5f, 1}, {0, -2}, {520, 70}}, "TOWERS", 44);

    PickGun& screen = layer.AddComponent<PickGun>();
    AddPurse(box.transform(), screen);
    AddTowerList(box.transform(), screen);
    AddLoadoutBar(box.transform(), screen);
    AddButtons(box.transform(), screen);
    screen.panel_PickGun = &layer;
    screen.PickMONEYSound = sounds.takeMONEYSound;
    screen.DontClick_sound = sounds.DisableBtnClick;
    return screen;
}

}  // namespace holdout
