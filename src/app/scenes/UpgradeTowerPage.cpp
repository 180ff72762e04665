/*
 * Builds one card per tower type and fills the matching entry of the shop's towers with the card's
 * changing parts: save keys, empty stars, buy buttons, price, full marker and a showFacts
 * callback. The shop can then refresh a card through that entry without knowing its layout.
 * NextStarText works out the change a star brings by asking FactsOf twice, once with the profile's
 * multipliers and once with the next star's applied through WithStar.
 */
#include <cctype>
#include <optional>
#include <string>

#include "app/scenes/UiParts.h"
#include "app/scenes/UpgradePages.h"
#include "menus/SceneShopController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "menus/UpgradeStars.h"
#include "platform/core/Engine.h"
#include "platform/templates/Pool.h"
#include "towers/TowerFacts.h"
#include "towers/TowerFactsText.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCard{222, 240};
// Leaves 10 between cards 222 wide; five of them span 4 * 232 + 222 = 1150, the full width of
// kUpgradePage.
constexpr float kCardStep = 232;
constexpr Vec2 kBuy{186, 50};
constexpr float kBuyY = -82;  // the buy row inside the card's frame
constexpr Color kNextStar = Color::Rgb(28, 120, 40);
constexpr const char* kArrow = " \u2192 ";

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and a plain char may be negative.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Null when the engine has no Pool; NextStarText then gives an empty line while stars are left to
// buy.
const TemplateLibrary* Templates() {
    Pool* pool = Engine::Current().GetSystem<Pool>();
    return pool ? &pool->templates() : nullptr;
}

// Art that only decorates must not take the taps meant for the button under it.
void Decor(GameObject& object) { object.GetComponent<Image>()->raycastTarget = false; }

void AddStars(GameObject& card, TowerUpgrade& upgrade) {
    for (int i = 0; i < kMaxStars; ++i) {
        Place place{kCentre, {(i - 2) * 38.0f, -17}, {32, 32}};
        ui::Panel("Star" + std::to_string(i + 1), card.transform(), place, "icons/star");
        // The empty star lies over the filled one, and it is the one the shop gets: hiding it
        // shows the star as bought.
        upgrade.star[static_cast<std::size_t>(i)] = &ui::Panel("star_Empty" + std::to_string(i + 1), card.transform(), place, "icons/star_empty");
    }
}

// The buy row: five buttons on one spot (only the next star's shows), the price over them, and
// the full marker over all of it once the fifth star is bought.
void AddBuyRow(GameObject& card, TowerUpgrade& upgrade, SceneShopController& shop, int typeNumber) {
    for (std::size_t i = 0; i < upgrade.upgrade.size(); ++i) {
        Button& buy = ui::Panel("btn_Upgrade", card.transform(), {kCentre, {0, kBuyY}, kBuy}, "ui/button_green").AddComponent<Button>();
        // The buttons pass the tower's number, not the star's, so which star is bought is settled
        // in the shop.
        buy.onClick.Add([&shop, typeNumber] { shop.ClickButtonUpgrade(typeNumber); });
        buy.gameObject().SetActive(false);
        upgrade.upgrade[i] = &buy;
    }
    Decor(ui::Panel("Gem", card.transform(), {kCentre, {-52, kBuyY + 3}, {40, 40}}, "icons/gem"));
    Label& price = ui::Text("coinPays", card.transform(), {kCentre, {20, kBuyY + 3}, {110, 50}}, "100", 31);
    price.alignment = TextAlign::MiddleLeft;
    upgrade.coinPays = &price;

    // Made last so that it lies over the row, and 8 by 6 larger than a button so that no edge
    // shows around it.
    GameObject& full = ui::Panel("img_Full", card.transform(), {kCentre, {0, kBuyY}, kBuy + Vec2{8, 6}}, "ui/button_orange");
    ui::Text("Text", full.transform(), {kCentre, {0, 4}, kBuy}, "MAX", 36);
    full.SetActive(false);
    upgrade.full = &full;
}

// The multipliers after buying star `star` on top of `now`.
Multipliers WithStar(Multipliers now, int star) {
    // A star replaces one multiplier with its value and leaves the other as it was; it does not
    // scale the old one. `now` is a copy, so the caller's stays unchanged.
    StarEffect effect = EffectOfStar(star);
    (effect.damage ? now.damage : now.interval) = effect.value;
    return now;
}

// "DMG 8 → 10": the figure the next star raises, before and after.
std::string NextStarText(int typeNumber, int stars) {
    // Has to come first: with all stars bought, stars + 1 below would ask for a star past the
    // last.
    if (stars >= kMaxStars) return "ALL STARS BOUGHT";
    const TemplateLibrary* templates = Templates();
    Multipliers now = ProfileMultipliers(typeNumber);
    std::optional<TowerFacts> before = templates ? FactsOf(*templates, typeNumber, 0, now) : std::nullopt;
    std::optional<TowerFacts> after = templates ? FactsOf(*templates, typeNumber, 0, WithStar(now, stars + 1)) : std::nullopt;
    if (!before || !after) return "";
    std::string next = "NEXT: ";
    if (EffectOfStar(stars + 1).damage) {
        if (before->damage > 0) return next + "DMG " + DamageText(before->damage) + kArrow + DamageText(after->damage);
        return next + "SLOW " + ShortNumber(before->slow) + kArrow + ShortNumber(after->slow);
    }
    return next + "RATE " + ShortNumber(before->shotsPerSecond) + kArrow + RateText(after->shotsPerSecond);
}

// What the type's first level does now, and what the next star changes; refreshed by the shop.
void AddFacts(GameObject& card, TowerUpgrade& upgrade, int typeNumber) {
    Label& now = ui::Text("text_Facts", card.transform(), {kCentre, {0, 9}, {208, 24}}, "", 17, ui::kDarkText);
    Label& next = ui::Text("text_NextStar", card.transform(), {kCentre, {0, -44}, {208, 24}}, "", 17, kNextStar);
    // The callback outlives this function, so it keeps Refs and checks each before writing; a
    // label that is gone is skipped.
    Ref<Label> nowRef(&now), nextRef(&next);
    upgrade.showFacts = [nowRef, nextRef, typeNumber](int stars) {
        std::optional<TowerFacts> facts = FactsOf(typeNumber, 0);
        if (Label* l = nowRef.Get()) l->text = facts ? ShortFactsLine(*facts) : "";
        if (Label* l = nextRef.Get()) l->text = NextStarText(typeNumber, stars);
    };
}

void AddCard(Transform& page, const TowerType& type, SceneShopController& shop) {
    // Numbers start at 1: tower 7 gets column 1, row 1, so x = (1 - 2) * 232 = -232 and y = -124.
    // An eleventh would fall on the sixth.
    int column = (type.number - 1) % 5;
    int row = (type.number - 1) / 5;
    Place place{kCentre, {static_cast<float>(column - 2) * kCardStep, row == 0 ? 124.0f : -124.0f}, kCard};
    GameObject& card = ui::Panel("Tower_" + std::string(type.name), page, place, "ui/card");
    ui::Text("text_Name", card.transform(), {kCentre, {0, 98}, {200, 32}}, std::string(type.title), 26, ui::kDarkText);
    ui::Panel("img_Tower", card.transform(), {kCentre, {0, 51}, {60, 60}}, "towers/" + Lower(type.name) + "_1");

    // A reference into the shop's own array, picked by type number, so the order TowerTypes()
    // yields does not matter.
    TowerUpgrade& upgrade = shop.towers[static_cast<std::size_t>(type.number - 1)];
    upgrade.starKey = type.starKey;
    upgrade.damageKey = type.damageKey;
    upgrade.rateKey = type.intervalKey;
    AddStars(card, upgrade);
    AddBuyRow(card, upgrade, shop, type.number);
    AddFacts(card, upgrade, type.number);
}

}  // namespace

GameObject& BuildUpgradeTowerPage(Transform& area, SceneShopController& shop) {
    GameObject& page = ui::Part("page_Towers", area, {kCentre, {}, kUpgradePage});
    for (const TowerType& type : TowerTypes()) AddCard(page.transform(), type, shop);
    return page;
}

}  // namespace holdout
