/*
 * Runs the upgrade shop directly on the profile: stars, gems and multipliers are read from
 * ProfileStore when needed and written back at once. Start opens a page and draws every tower type
 * through ShowType, which a purchase calls again for the one type it changed. Update refreshes the
 * gem balance and the free-gem buttons each frame, so code that pays gems need not touch the
 * label. An advertisement's reward arrives through a static callback, and leaving runs as a
 * routine behind the gate.
 */
#include "menus/SceneShopController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"
#include "store/AllServicesControls.h"

namespace holdout {
namespace {

constexpr Color kTabIdle = Color::Rgb(150, 150, 150);
constexpr Color kTabOpen = Color::White();
constexpr Color kTabStore = Color::Rgb(120, 230, 110);
constexpr int kGemsPerAd = 5;

// The services hub's purchase of each gem pack.
using HubPurchase = void (AllServicesControls::*)();
// Entry 0 is pack 1, so IAP_Gems indexes with pack - 1 and takes its upper limit from this table's
// size.
constexpr std::array<HubPurchase, 7> kGemPacks{
    &AllServicesControls::Purchase_Product_IAP7_50Gems,    &AllServicesControls::Purchase_Product_IAP8_150Gems,
    &AllServicesControls::Purchase_Product_IAP9_400Gems,   &AllServicesControls::Purchase_Product_IAP10_1000Gems,
    &AllServicesControls::Purchase_Product_IAP11_2200Gems, &AllServicesControls::Purchase_Product_IAP12_5500Gems,
    &AllServicesControls::Purchase_Product_IAP12_6500Gems,
};

SoundManager* Sounds() { return SoundManager::instance(); }

// Whole stars owned, from the profile's float; a damaged value cannot reach past the table.
int StarsOf(const TowerUpgrade& type) {
    // The fraction is dropped before clamping: 2.9 counts as 2 stars, -1 as 0, and 9 as kMaxStars.
    float stars = ProfileStore::ReadFloat(type.starKey);
    return std::clamp(static_cast<int>(std::trunc(stars)), 0, kMaxStars);
}

}  // namespace

// Start reads this key back, so the shop opens on the towers unless something writes another page
// in between.
void SceneShopController::Awake() { ProfileStore::WriteInt("ChooseStore", kTowerPage); }

void SceneShopController::Start() {
    // OpenPage indexes the tab captions with the page unchecked, so a stored value outside 0 to 2
    // has to be clamped here.
    OpenPage(std::clamp(ProfileStore::ReadInt("ChooseStore"), 0, 2));
    SetUpWeponsUI();
}

void SceneShopController::Update() {
    bool ready = MobileServices::Current().IsRewardedAdReady();
    for (const Ref<Button>* b : {&FreeGemBtn1, &FreeGemBtn2, &FreeGemsBtn3})
        if (Button* button = b->Get()) button->SetInteractable(ready);
    if (Label* gems = yourgems.Get()) gems->text = std::to_string(ProfileStore::ReadInt("Gems"));
}

// Sets all three pages, marks and captions in one pass, so it needs no record of which page was
// open before.
void SceneShopController::OpenPage(int page) {
    for (std::size_t i = 0; i < pagesUpgrade.size(); ++i) {
        SetShown(pagesUpgrade[i], static_cast<int>(i) == page);
        SetShown(tabOpenMarks[i], static_cast<int>(i) == page);
        if (Label* tab = textButtonChoose[i].Get()) tab->color = kTabIdle;
    }
    if (Label* tab = textButtonChoose[static_cast<std::size_t>(page)].Get()) tab->color = kTabOpen;
}

void SceneShopController::ShowPage(int page) {
    if (SoundManager* sounds = Sounds()) sounds->ButtonOnclick();
    OpenPage(page);
    // OpenPage has just painted the caption in the plain open colour; the gem tab gets its own
    // colour on top, and only when reached by a click.
    if (Label* tab = textButtonChoose[static_cast<std::size_t>(page)].Get()) tab->color = page == kGemPage ? kTabStore : kTabOpen;
}

// The star objects cover what is not yet owned. With 2 stars, star[0] and star[1] are hidden, the
// later ones shown, only upgrade[2] is visible, and the price is that of star 3. At kMaxStars no
// upgrade button matches and `full` appears instead.
void SceneShopController::ShowType(const TowerUpgrade& type, int stars) {
    for (int i = 0; i < kMaxStars; ++i) {
        SetShown(type.star[static_cast<std::size_t>(i)], i >= stars);
        SetShown(type.upgrade[static_cast<std::size_t>(i)], i == stars);
    }
    SetShown(type.full, stars == kMaxStars);
    if (type.showFacts) type.showFacts(stars);
    if (stars == kMaxStars) return;
    if (Label* price = type.coinPays.Get()) price->text = std::to_string(StarPrice(stars + 1));
}

void SceneShopController::SetUpWeponsUI() {
    for (const TowerUpgrade& type : towers) ShowType(type, StarsOf(type));
}

void SceneShopController::ClickButtonUpgrade(int typeNumber) {
    if (typeNumber < 1 || typeNumber > kTypes) return;
    // Types count from 1 and the array from 0: type 10 is towers[9].
    const TowerUpgrade& type = towers[static_cast<std::size_t>(typeNumber - 1)];
    int owned = StarsOf(type);
    // A sixth star does not exist; its button is never shown, but a late click must not buy one.
    if (owned == kMaxStars || StarPrice(owned + 1) > ProfileStore::ReadInt("Gems")) {
        if (SoundManager* sounds = Sounds()) sounds->DisableBtn();
        return;
    }
    if (SoundManager* sounds = Sounds()) sounds->ButtonOnclick();
    int star = owned + 1;
    ProfileStore::WriteFloat(type.starKey, static_cast<float>(star));
    ProfileStore::WriteInt("Gems", ProfileStore::ReadInt("Gems") - StarPrice(star));
    if (Label* gems = yourgems.Get()) gems->text = std::to_string(ProfileStore::ReadInt("Gems"));
    if (Label* price = type.coinPays.Get()) price->text = std::to_string(StarPrice(star + 1));
    StarEffect effect = EffectOfStar(star);
    // A star changes either the damage or the rate key, never both. The value replaces the old
    // multiplier instead of being multiplied into it, so it must already be the full value for
    // that star.
    ProfileStore::WriteFloat(effect.damage ? type.damageKey : type.rateKey, effect.value);
    ShowType(type, star);
    // The star, the balance and the multiplier are all written by now, so one flush covers the
    // whole purchase.
    ProfileStore::Flush();
}

void SceneShopController::VideoAds() {
    MobileServices& services = MobileServices::Current();
    if (!services.IsRewardedAdReady()) {
        if (SoundManager* sounds = Sounds()) sounds->DisableBtn();
        return;
    }
    if (SoundManager* sounds = Sounds()) sounds->ButtonOnclick();
    // Raised before the ad is shown, so a reward that arrives during the call already finds the
    // request pending.
    isWatchVideoAds = 1;
    services.ShowRewardedAd();
}

// Static, because the shop may be gone when the reward comes: it uses only the profile, the sound
// manager and the static flag. A balance of 12 becomes 17, and an open shop shows it at its next
// Update.
void SceneShopController::VideoAdsCallBack() {
    if (SoundManager* sounds = Sounds()) sounds->SoundTakeMONEY();
    ProfileStore::WriteInt("Gems", ProfileStore::ReadInt("Gems") + kGemsPerAd);
    ProfileStore::Flush();
    isWatchVideoAds = 0;
}

void SceneShopController::IAP_Gems(int pack) {
    if (pack < 1 || pack > static_cast<int>(kGemPacks.size())) return;
    if (SoundManager* sounds = Sounds()) sounds->ButtonOnclick();
    AllServicesControls* hub = AllServicesControls::Instance();
    if (!hub) return Log::Warning("upgrade shop: no services hub in this run; gem pack " + std::to_string(pack) + " not offered");
    (hub->*kGemPacks[static_cast<std::size_t>(pack - 1)])();
}

void SceneShopController::BackClick() {
    if (isBackClick) return;
    if (SoundManager* sounds = Sounds()) sounds->ButtonOnclick();
    // Stays true for the rest of this object's life, so a second press cannot start another Leave.
    isBackClick = true;
    StartRoutine(Leave());
}

// The scene loads about 1.1 seconds after the press: 0.1 before the gate starts to close and 1 for
// it to shut. After the load the routine uses only its local gate reference and global services,
// no member of this screen.
Routine SceneShopController::Leave() {
    Ref<Animator> gate(GateAnimator());  // persistent, but held weakly across the waits
    co_await WaitForSeconds(0.1f);
    if (Animator* a = gate.Get()) a->SetTrigger("In");
    if (SoundManager* sounds = Sounds()) sounds->GateClose();
    co_await WaitForSeconds(1);
    Engine::Current().scenes().LoadScene("GameMenu");
    if (Animator* a = gate.Get()) a->SetTrigger("Out");
    MobileServices::Current().ShowInterstitial();
}

}  // namespace holdout
