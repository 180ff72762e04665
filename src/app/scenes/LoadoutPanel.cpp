/*
 * Builds the hidden dialog in which towers are bought and picked for the loadout, and fills in the
 * PickGun component that runs it. The component is added before the list, the bar and the buttons,
 * because each helper stores the widgets it makes straight into its fields. Those arrays are
 * indexed by tower number minus one, except btn_Buy, which is shifted one further because the
 * first tower has no price. FitToScreen comes after the helpers, since it looks up parts of the
 * tower list by name.
 */
#include "app/scenes/LoadoutPanel.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "app/scenes/UiParts.h"
#include "menus/FitBox.h"
#include "menus/PickGun.h"
#include "menus/ScrollHint.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "towers/TowerFacts.h"
#include "towers/TowerFactsText.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCard{160, 230};
constexpr Vec2 kArt{0, 37};  // the middle of the card's picture frame
// The card's width of 160 plus a gap of 16.
constexpr float kCardStep = 176;
constexpr float kSlotStep = 150;
constexpr Color kCoverTint = Color::Rgb(36, 40, 52, 120);
// Five slots 150 apart run from -300 to 300, which centres the bar in the box.
constexpr float kFirstSlotX = -2 * kSlotStep;
constexpr Vec2 kBox{1090, 650};
// The ribbon stands 40 above the box, so lowering the box by half of that centres the two
// together: they reach from -345 to 345.
constexpr float kBoxY = -20;

// AddPriceTag reads a price and fills a button with the same index, so the two lists must be
// equally long.
static_assert(kTowerPrices.size() == PickGun::kBuyButtons);

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Lower-cases the type's name into a sprite path, as in "towers/machine_1". The cast to unsigned
// char is needed because tolower is undefined for negative values, which a plain char may hold.
std::string ArtOf(const TowerType& type) {
    std::string art = "towers/";
    for (char c : type.name) art += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return art + "_1";
}

// The cover that keeps a tower from being picked until bought; child 1 holds the price.
void AddPriceTag(GameObject& card, PickGun& screen, int buyIndex) {
    // See-through, so the tower and what it does show under it.
    GameObject& cover = ui::Panel("btn_Buy", card.transform(), {kCentre, {}, kCard}, "", kCoverTint);
    GameObject& tag = ui::Panel("PriceTag", cover.transform(), {kCentre, {0, -6}, {120, 38}}, "ui/panel_dark");
    ui::Panel("Coin", tag.transform(), {{0, 0.5f}, {20, 0}, {28, 28}}, "icons/coin");
    // Must be the second child added to the cover, after the tag, to remain child 1. The coin
    // hangs on the tag and so does not count.
    ui::Text("Price", cover.transform(), {kCentre, {14, -5}, {84, 34}}, std::to_string(kTowerPrices[At(buyIndex)]), 26, ui::kGold);
    ui::Panel("Lock", cover.transform(), {kCentre, kArt + Vec2{0, 14}, {56, 56}}, "ui/lock");
    screen.btn_Buy[At(buyIndex)] = &cover.AddComponent<Button>();
}

// Under the name, what the tower's first level does: damage and rate, range, and its effect.
void AddFacts(GameObject& card, int typeNumber) {
    // Level index 0 is the first level. A type without facts keeps its card and just lacks these
    // lines.
    std::optional<TowerFacts> facts = FactsOf(typeNumber, 0);
    if (!facts) return;
    // A tower that only slows says so first; its slow then needs no second mention.
    bool slows = facts->damage <= 0;
    std::string hit = slows ? "SLOW " + ShortNumber(facts->slow) : "DMG " + DamageText(facts->damage);
    const std::array<std::string, 3> lines{hit + "  " + RateText(facts->shotsPerSecond), "RANGE " + RangeText(facts->range),
                                           slows ? "ALL IN RANGE" : EffectWord(*facts)};
    // The lines sit 16 apart, at -59, -75 and -91, and the first is gold.
    for (std::size_t i = 0; i < lines.size(); ++i)
        ui::Text("text_Fact" + std::to_string(i + 1), card.transform(), {kCentre, {0, -59 - 16.0f * static_cast<float>(i)}, {150, 17}},
                 lines[i], 15, i == 0 ? ui::kGold : ui::kLightText);
}

void AddCard(Transform& content, PickGun& screen, const TowerType& type) {
    int index = type.number - 1;
    // Measured from the content's left edge to the card's middle: tower 1 is at 80 + 10 = 90 and
    // tower 3 at 90 + 2 * 176 = 442.
    Place place{{0, 0.5f}, {kCard.x / 2 + 10 + kCardStep * static_cast<float>(index), 0}, kCard};
    GameObject& card = ui::Panel("Tower" + std::to_string(type.number), content, place, "menu/card");
    GameObject& glow = ui::Panel("growLight", card.transform(), {kCentre, kArt, {170, 170}}, "menu/glow");
    glow.SetActive(false);
    ui::Panel("Art", card.transform(), {kCentre, kArt, {116, 116}}, ArtOf(type));
    ui::Text("Name", card.transform(), {kCentre, {0, -36}, {150, 30}}, std::string(type.title), 24, ui::kLightText);
    // A fully transparent panel over the whole card, so a tap anywhere on it counts as a pick. The
    // price cover is added after it and lies on top.
    GameObject& pick = ui::Panel("gun_Main", card.transform(), {kCentre, {}, kCard}, "", Color::Rgb(0, 0, 0, 0));
    screen.gun_Main[At(index)] = &pick.AddComponent<Button>();
    // Tower 1 is free of a price tag; tower 2 uses price and buy button 0, tower 3 uses 1, and so
    // on.
    if (index > 0) AddPriceTag(card, screen, index - 1);
    AddFacts(card, type.number);  // over the price cover: a tower is compared before it is bought
    GameObject& mark = ui::Panel("selected", card.transform(), {kCentre, {56, 94}, {52, 52}}, "menu/check");
    mark.SetActive(false);
    screen.growLight[At(index)] = &glow;
    screen.selected[At(index)] = &mark;
}

void AddTowerList(Transform& box, PickGun& screen) {
    GameObject& view = ui::Part("panel_Scroll", box, {kCentre, {0, 92}, {1010, 250}});
    view.AddComponent<RectMask>();
    // The last card ends at 176 * kTowers - 6, so this width leaves 26 units free after it,
    // against 10 before the first.
    float width = kCardStep * static_cast<float>(PickGun::kTowers) + 20;
    GameObject& content = ui::Part("Content", view.transform(), {{0, 0.5f}, {}, {width, 250}});
    // With the pivot on the left edge, position zero lines the content's start up with the view's;
    // a centred pivot would push half of it out to the left.
    content.GetComponent<RectTransform>()->pivot = {0, 0.5f};
    for (const TowerType& type : TowerTypes()) AddCard(content.transform(), screen, type);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = MovementType::Clamped;
    scroll.SetContent(content.GetComponent<RectTransform>());
    screen.panel_Scroll = &view;
    // Under the list: how much of it is in view, and where.
    GameObject& track = ui::Panel("ScrollTrack", box, {kCentre, {0, -42}, {980, 8}}, "", Color::Rgb(120, 84, 50, 90));
    GameObject& thumb = ui::Panel("Thumb", track.transform(), {kCentre, {}, {200, 8}}, "", Color::Rgb(201, 120, 40));
    ScrollHint& hint = track.AddComponent<ScrollHint>();
    hint.scroll = &scroll;
    hint.thumb = &thumb;
}

// The bar of five slots: frames that never move, and over them the picked towers' icons and
// the empty-slot markers, lined up left to right as they are shown.
void AddLoadoutBar(Transform& box, PickGun& screen) {
    // Frames and row share this place, so an x position means the same spot in both.
    Place barPlace{kCentre, {0, -118}, {5 * kSlotStep, 130}};
    GameObject& frames = ui::Part("Slots", box, barPlace);
    for (int s = 0; s < PickGun::kSlots; ++s)
        ui::Panel("Frame", frames.transform(), {kCentre, {kFirstSlotX + kSlotStep * static_cast<float>(s), 0}, {124, 120}}, "menu/slot_frame");
    GameObject& row = ui::Part("gun_WarRow", box, barPlace);
    RowLayout& layout = row.AddComponent<RowLayout>();
    // The same start and spacing as the frames, so each shown icon or marker lands on a frame.
    // That is why the icons themselves are created without a position.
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
    // The markers follow the tower icons in gun_War, from index kTowers on, so one array covers
    // everything the row can show.
    for (int m = 0; m < PickGun::kMarkers; ++m) {
        GameObject& marker = ui::Panel("gun_WarEmpty", row.transform(), {kCentre, {}, {116, 112}}, "menu/slot_empty");
        marker.SetActive(false);
        screen.gun_War[At(PickGun::kTowers + m)] = &marker;
    }
}

// The counter spans 55 to 285 from the box's left edge and the plus button starts at 288, so
// widening either means moving the other.
void AddPurse(Transform& box, PickGun& screen) {
    GameObject& purse = ui::Panel("panel_Money", box, {{0, 1}, {170, -62}, {230, 70}}, "menu/counter");
    ui::Panel("Coin", purse.transform(), {{0, 0.5f}, {36, 2}, {56, 56}}, "icons/coin");
    screen.money = &ui::Text("money", purse.transform(), {kCentre, {22, 2}, {150, 56}}, "0", 36, ui::kGold);
    // A finger's size even where the box shrinks to fit a low screen.
    screen.btn_ShopCoins = &ui::IconButton("btn_ShopCoins", box, {{0, 1}, {332, -60}, {88, 88}}, "plus", "menu/button_round_green");
}

void AddButtons(Transform& box, PickGun& screen) {
    screen.btn_Back = &ui::CaptionButton("btn_Back", box, {kCentre, {-360, -250}, {230, 86}}, "ui/button_blue", "BACK");
    screen.btn_upgrade = &ui::CaptionButton("btn_upgrade", box, {kCentre, {0, -250}, {260, 86}}, "ui/button_orange", "UPGRADE");
    screen.btn_Play = &ui::CaptionButton("btn_Play", box, {kCentre, {360, -250}, {260, 96}}, "ui/button_green", "PLAY");
}

// Wider screens show more of the tower list; low ones get the whole box, its ribbon included.
void FitToScreen(GameObject& box) {
    FitBox& fit = box.AddComponent<FitBox>();
    fit.baseSize = kBox;
    fit.sideRoom = 1280 - kBox.x;
    // The ribbon's middle is 6 below the box's top edge and half its height is 46, which leaves 40
    // above the edge.
    fit.above = kBox.y / 2 + 40;  // the ribbon stands out of the top
    fit.below = kBox.y / 2;
    // These names must match the ones given in AddTowerList: a part that isn't found is skipped
    // silently and keeps its width.
    for (const char* part : {"panel_Scroll", "ScrollTrack"})
        if (Transform* t = box.transform().Find(part)) fit.widened.push_back(t->gameObject().GetComponent<RectTransform>());
}

}  // namespace

PickGun& BuildLoadoutPanel(Transform& canvas, const SoundManager& sounds) {
    GameObject& layer = CreateUiObject("panel_PickGun", canvas);
    // Switched off before PickGun is added, so the component doesn't wake with its fields still
    // empty. The panel is returned inactive, and showing it is left to later code.
    layer.SetActive(false);
    layer.GetComponent<RectTransform>()->Stretch();
    ui::Shade("Shade", layer.transform());
    GameObject& box = ui::Panel("panel_Box", layer.transform(), {kCentre, {0, kBoxY}, kBox}, "ui/panel");
    ui::Panel("Ribbon", box.transform(), {{0.5f, 1}, {0, -6}, {560, 92}}, "ui/title_ribbon");
    ui::Text("Title", box.transform(), {{0.5f, 1}, {0, -2}, {520, 70}}, "TOWERS", 44);

    PickGun& screen = layer.AddComponent<PickGun>();
    AddPurse(box.transform(), screen);
    AddTowerList(box.transform(), screen);
    AddLoadoutBar(box.transform(), screen);
    AddButtons(box.transform(), screen);
    FitToScreen(box);
    screen.panel_PickGun = &layer;
    screen.PickMONEYSound = sounds.takeMONEYSound;
    screen.DontClick_sound = sounds.DisableBtnClick;
    return screen;
}

}  // namespace holdout
