#include <cctype>
#include <string>

#include "app/scenes/UiParts.h"
#include "app/scenes/UpgradePages.h"
#include "menus/SceneShopController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCard{232, 240};
constexpr Vec2 kBuy{196, 58};
constexpr float kBuyY = -84;

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Art that only decorates must not take the taps meant for the button under it.
void Decor(GameObject& object) { object.GetComponent<Image>()->raycastTarget = false; }

void AddStars(GameObject& card, TowerUpgrade& upgrade) {
    for (int i = 0; i < kMaxStars; ++i) {
        Place place{kCentre, {(i - 2) * 38.0f, -30}, {36, 36}};
        ui::Panel("Star" + std::to_string(i + 1), card.transform(), place, "icons/star");
        upgrade.star[static_cast<std::size_t>(i)] = &ui::Panel("star_Empty" + std::to_string(i + 1), card.transform(), place, "icons/star_empty");
    }
}

// The buy row: five buttons on one spot (only the next star's shows), the price over them, and
// the full marker over all of it once the fifth star is bought.
void AddBuyRow(GameObject& card, TowerUpgrade& upgrade, SceneShopController& shop, int typeNumber) {
    for (std::size_t i = 0; i < upgrade.upgrade.size(); ++i) {
        Button& buy = ui::Panel("btn_Upgrade", card.transform(), {kCentre, {0, kBuyY}, kBuy}, "ui/button_green").AddComponent<Button>();
        buy.onClick.Add([&shop, typeNumber] { shop.ClickButtonUpgrade(typeNumber); });
        buy.gameObject().SetActive(false);
        upgrade.upgrade[i] = &buy;
    }
    Decor(ui::Panel("Gem", card.transform(), {kCentre, {-52, kBuyY + 3}, {40, 40}}, "icons/gem"));
    Label& price = ui::Text("coinPays", card.transform(), {kCentre, {20, kBuyY + 3}, {110, 50}}, "100", 34);
    price.alignment = TextAlign::MiddleLeft;
    upgrade.coinPays = &price;

    GameObject& full = ui::Panel("img_Full", card.transform(), {kCentre, {0, kBuyY}, kBuy + Vec2{8, 6}}, "ui/button_orange");
    ui::Text("Text", full.transform(), {kCentre, {0, 4}, kBuy}, "MAX", 36);
    full.SetActive(false);
    upgrade.full = &full;
}

void AddCard(Transform& page, const TowerType& type, SceneShopController& shop) {
    int column = (type.number - 1) % 5;
    int row = (type.number - 1) / 5;
    Place place{kCentre, {(column - 2) * 246.0f, row == 0 ? 124.0f : -124.0f}, kCard};
    GameObject& card = ui::Panel("Tower_" + std::string(type.name), page, place, "ui/card");
    ui::Text("text_Name", card.transform(), {kCentre, {0, 92}, {200, 40}}, Upper(type.name), 28, ui::kDarkText);
    ui::Panel("img_Tower", card.transform(), {kCentre, {0, 28}, {92, 92}}, "towers/" + Lower(type.name) + "_1");

    TowerUpgrade& upgrade = shop.towers[static_cast<std::size_t>(type.number - 1)];
    upgrade.starKey = type.starKey;
    upgrade.damageKey = type.damageKey;
    upgrade.rateKey = type.intervalKey;
    AddStars(card, upgrade);
    AddBuyRow(card, upgrade, shop, type.number);
}

}  // namespace

GameObject& BuildUpgradeTowerPage(Transform& area, SceneShopController& shop) {
    GameObject& page = ui::Part("page_Towers", area, {kCentre, {}, {1240, 500}});
    for (const TowerType& type : TowerTypes()) AddCard(page.transform(), type, shop);
    return page;
}

}  // namespace holdout
