#pragma once
// The upgrade shop: gems buy permanent stars for the ten tower types, each star writing a new
// damage or shot-interval multiplier that the towers read in levels. Three pages: the towers,
// the archive of the player's records, and the gem store (packs and gems for a rewarded ad).
// The screen keeps nothing between visits: the profile is its state.

#include <array>

#include "menus/TowerUpgrade.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class Label;

class SceneShopController final : public Component {
public:
    static constexpr int kTypes = 10;
    enum Page { kTowerPage = 0, kArchivePage = 1, kGemPage = 2 };

    void Awake() override;
    void Start() override;
    void Update() override;

    void ClickTower() { ShowPage(kTowerPage); }
    void ClickArchive() { ShowPage(kArchivePage); }
    void ClickShop() { ShowPage(kGemPage); }

    // Bound to every upgrade button of the type (1 Machine ... 10 Mission).
    void ClickButtonUpgrade(int typeNumber);
    // Shows the stars, prices and buttons of all ten types from the profile.
    void SetUpWeponsUI();

    // The free-gem buttons: a rewarded advertisement, and its reward of 5 gems, which the
    // services hub pays while isWatchVideoAds is 1, even after the shop is gone.
    void VideoAds();
    static void VideoAdsCallBack();

    // Gem pack 1 to 7 of the store page.
    void IAP_Gems(int pack);

    // Back to the main menu behind the gate; once per visit.
    void BackClick();

    // Scene data.
    std::array<ObjectRef, 3> pagesUpgrade;      // towers, archive, gem store
    std::array<Ref<Label>, 3> textButtonChoose;  // the three tab captions
    std::array<ObjectRef, 3> tabOpenMarks;       // the frame under each tab, shown for the open one
    Ref<Label> yourgems;
    std::array<TowerUpgrade, kTypes> towers;     // in type order
    Ref<Button> FreeGemBtn1, FreeGemBtn2, FreeGemsBtn3;

    // 1 while a rewarded advertisement asked for here is pending; outlives the screen.
    static inline int isWatchVideoAds = 0;

private:
    void ShowPage(int page);
    void OpenPage(int page);
    void ShowType(const TowerUpgrade& type, int stars);
    Routine Leave();

    bool isBackClick = false;
};

}  // namespace holdout
