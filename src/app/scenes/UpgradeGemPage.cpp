/*
 * Builds the gem store page: a box of three free-gem buttons on the left and seven pack cards
 * beside it. The buttons call back into the shop, VideoAds for a video and IAP_Gems with a pack
 * number for a purchase, and BuildFreeGems also leaves its buttons in the shop's fields. The
 * handlers hold the shop by reference, so it has to outlive the clicks.
 */
#include <array>
#include <string>

#include "app/scenes/UiParts.h"
#include "app/scenes/UpgradePages.h"
#include "common/HelperFuncs.h"
#include "menus/SceneShopController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "store/CoinText.h"
#include "store/InAppPurchasing.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// One per gem pack: the catalogue's rows after its coin packs.
constexpr std::array<float, 7> kIconSizes{64, 70, 76, 82, 88, 94, 100};

void BuildFreeGems(Transform& page, SceneShopController& shop) {
    GameObject& box = ui::Panel("panel_FreeGems", page, {kCentre, {-430, 0}, {290, 480}}, "ui/card");
    ui::Text("text_Title", box.transform(), {kCentre, {0, 196}, {230, 48}}, "FREE GEMS", 34, ui::kDarkText);
    ui::Text("text_Hint", box.transform(), {kCentre, {0, 148}, {250, 60}}, "Watch a short video for 5 gems", 24, ui::kDarkText);
    // Pointers to the shop's own fields, in the same order as the names, so that the loop below
    // can fill them.
    std::array<Ref<Button>*, 3> buttons{&shop.FreeGemBtn1, &shop.FreeGemBtn2, &shop.FreeGemsBtn3};
    const std::array<const char*, 3> names{"FreeGemBtn1", "FreeGemBtn2", "FreeGemsBtn3"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The cast comes before the subtraction: in unsigned arithmetic 50 - 1 * 100 would wrap
        // instead of giving -50.
        Button& button = ui::CaptionButton(names[i], box.transform(), {kCentre, {0, 50 - static_cast<float>(i) * 100}, {220, 76}},
                                           "ui/button_orange", "+5");
        // The gem and its count side by side in the button's middle.
        ui::CaptionOf(button).gameObject().GetComponent<RectTransform>()->anchoredPosition.x = 26;
        GameObject& gem = ui::Panel("Gem", button.gameObject().transform(), {kCentre, {-26, 4}, {44, 44}}, "icons/gem");
        gem.GetComponent<Image>()->raycastTarget = false;
        button.onClick.Add([&shop] { shop.VideoAds(); });
        *buttons[i] = &button;
    }
}

void BuildPack(Transform& page, std::size_t index, SceneShopController& shop) {
    const ProductData& pack = InAppPurchasing::productDataDict()[InAppPurchasing::kCoinPacks + index];
    float iconSize = kIconSizes[index];
    // Four cards above, three below, the lower row shifted by half a step to centre it: index 3
    // gives -165 + 3 * 212 = 471, index 4 gives -165 + 106 = -59.
    float x = -165 + static_cast<float>(index % 4) * 212 + (index >= 4 ? 106.0f : 0);
    float y = index < 4 ? 122 : -122;
    GameObject& card = ui::Panel("Pack" + std::to_string(index + 1), page, {kCentre, {x, y}, {200, 236}}, "ui/card");
    ui::Panel("Gem", card.transform(), {kCentre, {0, 46}, {iconSize, iconSize}}, "icons/gem");
    ui::Text("text_Gems", card.transform(), {kCentre, {0, -26}, {180, 44}}, CoinText(pack.coinCount), 36, ui::kDarkText);
    // Pack numbers start at 1: index 0 is product row kCoinPacks and pack 1.
    int packNumber = static_cast<int>(index) + 1;
    Button& buy = ui::CaptionButton("IAP_Gems" + std::to_string(packNumber), card.transform(), {kCentre, {0, -82}, {160, 62}},
                                    "ui/button_green", "$" + HelperFuncs::AutoDoubleCash(pack.amount));
    buy.onClick.Add([&shop, packNumber] { shop.IAP_Gems(packNumber); });
}

}  // namespace

GameObject& BuildUpgradeGemPage(Transform& area, SceneShopController& shop) {
    GameObject& page = ui::Part("page_GemStore", area, {kCentre, {}, kUpgradePage});
    BuildFreeGems(page.transform(), shop);
    // The size table sets how many packs are built, so the catalogue needs a row for each entry.
    for (std::size_t i = 0; i < kIconSizes.size(); ++i) BuildPack(page.transform(), i, shop);
    return page;
}

}  // namespace holdout
