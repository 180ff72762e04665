/*
 * Builds the coin store: a purse and close button, a free coins card, and a grid of coin packs
 * with prices and bonus tags. The packs come from InAppPurchasing's product list, and the art
 * table, the grid place and the store's button fields all follow the same index. Each builder
 * stores the controls it makes in the ShopCoins component, or returns them to be stored. The layer
 * is hidden before that component is added and is returned still hidden, with the reward screen's
 * parts wired in as well.
 */
#include "app/scenes/CoinStorePanel.h"

#include <array>
#include <string>

#include "app/scenes/DialogParts.h"
#include "app/scenes/RewardScreen.h"
#include "app/scenes/UiParts.h"
#include "common/HelperFuncs.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "store/CoinText.h"
#include "store/InAppPurchasing.h"
#include "store/ShopCoins.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kOverLoadout = 10;  // above the menu's screens, below its dialogs
constexpr Vec2 kPackCard{230, 232};

// Picture and square size for a pack. Packs that share a sprite differ in size, so that the bigger
// pack looks bigger.
struct PackArt {
    const char* sprite;
    float size;
};
// Entries are in product order, and BuildPack reads them by the same index. Raising kCoinPacks
// without adding a row here would leave a null sprite.
constexpr std::array<PackArt, InAppPurchasing::kCoinPacks> kPackArt{{
    {"store/coins_few", 130}, {"store/coins_stack", 130}, {"store/coins_bag", 112},
    {"store/coins_bag", 126}, {"store/coins_chest", 120}, {"store/coins_chest", 136},
}};

// How many more coins a dollar buys than in the first pack, in whole percent; 0 for none.
int BonusPercent(const ProductData& pack, const ProductData& first) {
    // Compares coins per dollar, so both amounts must be above zero. If the first pack gives 100
    // coins for 1 dollar and this one 550 for 5, the rates are 100 and 110 and the result is 10.
    // Adding 0.5 before the cast rounds to the nearest percent. A pack with a poorer rate comes
    // out negative.
    double perDollar = pack.coinCount / pack.amount;
    double basePerDollar = first.coinCount / first.amount;
    return static_cast<int>(perDollar / basePerDollar * 100 + 0.5) - 100;
}

// A picture that takes no taps, so one lying on a button does not block it.
Image& Decor(const std::string& name, Transform& parent, const Place& place, const std::string& sprite) {
    Image& image = *ui::Panel(name, parent, place, sprite).GetComponent<Image>();
    image.raycastTarget = false;
    return image;
}

// Builds the card at this index and returns its buy button for the caller to store. The index must
// be below kCoinPacks, as neither table lookup checks it.
Button& BuildPack(Transform& box, std::size_t index) {
    const ProductData& pack = InAppPurchasing::productDataDict()[index];
    // Three columns, two rows: index 4 is column 1 of the lower row, so x is -120 + 250 = 130 and
    // y is -156. The steps of 250 and 240 leave gaps of 20 and 8 between cards of 230 by 232.
    float x = -120 + static_cast<float>(index % 3) * 250;
    float y = index < 3 ? 84 : -156;
    GameObject& card = ui::Panel("Pack" + std::to_string(index + 1), box, {kCentre, {x, y}, kPackCard}, "ui/card");
    const PackArt& art = kPackArt[index];
    // The art stands on its shadow, 3/8 of its height below its middle: all of it on one line.
    Decor("Coins", card.transform(), {kCentre, {0, 6 + art.size * 0.375f}, {art.size, art.size}}, art.sprite);
    ui::Text("text_Coins", card.transform(), {kCentre, {0, -22}, {210, 44}}, CoinText(pack.coinCount), 36, ui::kDarkText);
    // Object names count from 1 while the index counts from 0, so index 0 makes IAP1, in step with
    // the store's field of that name.
    Button& buy = ui::CaptionButton("IAP" + std::to_string(index + 1), card.transform(), {kCentre, {0, -78}, {176, 64}},
                                    "ui/button_green", "$" + HelperFuncs::AutoDoubleCash(pack.amount));
    // The first pack is compared with itself and gets 0, so it has no tag; a negative result is
    // hidden as well.
    if (int bonus = BonusPercent(pack, InAppPurchasing::productDataDict()[0]); bonus > 0) {
        Image& tag = Decor("Bonus", card.transform(), {{1, 1}, {-36, -8}, {124, 44}}, "store/tag");
        ui::Text("Text", tag.gameObject().transform(), {kCentre, {0, 2}, {100, 44}}, "+" + std::to_string(bonus) + "%", 26);  // clear of the tag's round ends
    }
    return buy;
}

void BuildFreeCoins(Transform& box, ShopCoins& store) {
    GameObject& card = ui::Panel("panel_FreeCoins", box, {kCentre, {-420, -36}, {260, 476}}, "ui/card");
    ui::Text("text_Title", card.transform(), {kCentre, {0, 190}, {230, 48}}, "FREE COINS", 34, ui::kDarkText);
    Decor("Gift", card.transform(), {kCentre, {0, 76}, {150, 150}}, "store/gift");
    ui::Text("text_Hint", card.transform(), {kCentre, {0, -48}, {220, 80}}, "Watch a short video for 20 to 50 coins", 25,
             ui::kDarkText);
    Button& free = ui::CaptionButton("IAPFreeCoins", card.transform(), {kCentre, {0, -160}, {210, 76}}, "ui/button_orange", "FREE");
    // The camera and the word side by side in the middle, the word growing away from it.
    Decor("Video", free.gameObject().transform(), {kCentre, {-40, 4}, {54, 54}}, "icons/video");
    // This is the button's own caption, moved aside rather than replaced. Only x values change, so
    // its height and vertical place stay as CaptionButton set them.
    Label& word = ui::CaptionOf(free);
    RectTransform& wordRect = *word.gameObject().GetComponent<RectTransform>();
    wordRect.anchoredPosition.x = 45;
    wordRect.sizeDelta.x = 96;
    word.alignment = TextAlign::MiddleLeft;
    store.IAPFreeCoins = &free;
}

void BuildHeader(GameObject& box, ShopCoins& store) {
    GameObject& purse = ui::Panel("panel_Money", box.transform(), {{0, 1}, {180, -62}, {250, 70}}, "menu/counter");
    Decor("Coin", purse.transform(), {{0, 0.5f}, {36, 2}, {56, 56}}, "icons/coin");
    Label& coins = ui::Text("CoinTex", purse.transform(), {kCentre, {22, 2}, {170, 56}}, "0", 34, ui::kGold);
    store.CoinTex = &coins;
    store.BackBtn = &ui::IconButton("BackBtn", box.transform(), {{1, 1}, {-30, -30}, {84, 84}}, "close", "ui/button_red");
}

}  // namespace

ShopCoins& BuildCoinStorePanel(Scene& scene) {
    GameObject& layer = CreateCanvas(scene, "panel_ShopCoins");
    layer.GetComponent<Canvas>()->sortingOrder = kOverLoadout;
    // Switched off before ShopCoins is added, so that the component does not wake until its
    // buttons and texts have been assigned.
    layer.SetActive(false);
    ui::Shade("Shade", layer.transform(), 190);  // the loadout's own title sits just above the store's
    ShopCoins& store = layer.AddComponent<ShopCoins>();
    GameObject& box = ui::DialogBox("panel_IAP", layer, {1180, 620}, "COIN STORE");
    box.GetComponent<RectTransform>()->anchoredPosition = {0, -24};  // room for the ribbon above
    BuildHeader(box, store);
    BuildFreeCoins(box.transform(), store);
    // Pointers to the store's separate button fields let the loop fill them by index. Their order
    // must match the product list, or a button would show one pack's price and stand in another
    // pack's field.
    const std::array<Ref<Button>*, InAppPurchasing::kCoinPacks> packs{&store.IAP1, &store.IAP2, &store.IAP3,
                                                                      &store.IAP4, &store.IAP5, &store.IAP6};
    for (std::size_t i = 0; i < packs.size(); ++i) *packs[i] = &BuildPack(box.transform(), i);
    store.panel_IAP = &box;
    store.ShopCoinsObj = &layer;
    // The reward screen is built apart from this layer, so the store keeps references to its two
    // parts.
    RewardScreen reward = BuildRewardScreen(scene);
    store.rewardUI = reward.rewardUI;
    store.rewardUIBG = reward.rewardUIBG;
    return store;
}

}  // namespace holdout
