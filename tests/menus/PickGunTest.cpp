// The loadout screen of the real menu: picking into the five slots, putting back, buying.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menus/PickGun.h"

namespace holdout::testing {
namespace {

// Opens the loadout with a chosen profile and reads back its slots, markers and picked towers. The
// screen pointer belongs to the loaded scene, so it has to be fetched again after each load.
struct Loadout : MenuFixture {
    PickGun* screen = nullptr;

    // NumberGun has one character per slot: 0 is empty and a stands for tower 10. Bought counts
    // towers from 0, so "29" means towers 3 and 10. Everything is written before Show, which loads
    // the menu that reads it.
    void ShowWith(const std::string& numberGun, const std::string& bought = "", int money = 500) {
        ProfileStore::WriteInt("FirstOnApp", 1);  // the profile is set up by hand
        ProfileStore::WriteInt("Sound", 1);
        ProfileStore::WriteString("NumberGun", numberGun);
        ProfileStore::WriteString("Bought", bought);
        ProfileStore::WriteInt("Money", money);
        Show("panel_PickGun");
        screen = Find("panel_PickGun").GetComponent<PickGun>();
    }
    std::vector<int> Slots() const { return {screen->gun_Number.begin(), screen->gun_Number.end()}; }
    int Markers() {
        int shown = 0;
        // The empty-slot markers sit behind the tower icons in the same array, hence the offset.
        for (int m = 0; m < PickGun::kMarkers; ++m) shown += screen->gun_War[static_cast<std::size_t>(PickGun::kTowers + m)]->activeSelf();
        return shown;
    }
    bool Picked(int tower) { return Shown("Tower" + std::to_string(tower) + "/selected") && Shown("gun_War" + std::to_string(tower)); }
};

TEST_F(Loadout, FirstRunHoldsTowerOneAndFourEmptySlots) {
    // The menu opens on an empty profile, so tower 1 and the 500 coins come from its own first-run
    // values.
    Open();
    RunFor(0.1);
    Find("panel_PickGun", true).SetActive(true);
    RunFor(0.6);
    screen = Find("panel_PickGun").GetComponent<PickGun>();
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(Picked(1));
    EXPECT_EQ(Markers(), 4);
    EXPECT_EQ(Text("panel_PickGun/panel_Box/panel_Money/money"), "500");
}

TEST_F(Loadout, PicksFillTheLowestEmptySlotAndAreStoredAtTheNextWrite) {
    ShowWith("10000", "29");  // towers 3 and 10 bought
    Click("Tower3/gun_Main");
    // The handler counts towers from 0, so 9 picks tower 10. This second pick stores "13000", the
    // state the first one left.
    screen->OnclickGunMain(9);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 10, 0, 0}));
    EXPECT_EQ(ProfileStore::ReadString("NumberGun"), "13000") << "a pick stores the state before it";
    EXPECT_TRUE(Picked(3));
    EXPECT_FALSE(Shown("Tower3/gun_Main"));
    EXPECT_EQ(Markers(), 2);
    Click("btn_Back");
    EXPECT_EQ(ProfileStore::ReadString("NumberGun"), "13a00");
    EXPECT_FALSE(Shown("panel_PickGun"));
}

TEST_F(Loadout, ASixthPickDoesNothingAndAPutBackFreesItsSlot) {
    ShowWith("12345", "123456789");
    screen->OnclickGunMain(5);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(Picked(6));
    EXPECT_EQ(Markers(), 0);
    // Tower 3 leaves the third slot empty and the others do not move up, so tower 6 later lands
    // there: 1, 2, 6, 4, 5.
    Click("gun_War3");
    EXPECT_TRUE(Shown("Tower3/gun_Main"));
    EXPECT_EQ(Markers(), 1);
    screen->OnclickGunMain(1);  // tower 2 is already in: nothing placed, the marker stays
    EXPECT_EQ(Markers(), 1);
    screen->OnclickGunMain(5);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 6, 4, 5}));
    EXPECT_EQ(Markers(), 0);
    Click("btn_Back");
    EXPECT_EQ(ProfileStore::ReadString("NumberGun"), "12645");
}

TEST_F(Loadout, ADamagedSelectionReadsAsEmptySlots) {
    struct Case {
        const char* stored;
        std::vector<int> slots;
    };
    // Characters that name no tower, repeated towers and missing characters become empty slots
    // without shifting the rest. In "1a3b0z9" the b is dropped and everything after the fifth
    // character is ignored.
    const Case cases[] = {{"", {0, 0, 0, 0, 0}},
                          {"1x", {1, 0, 0, 0, 0}},
                          {"11300", {1, 0, 3, 0, 0}},  // a tower sits in one slot at most
                          {"1a3b0z9", {1, 10, 3, 0, 0}}};
    for (const Case& c : cases) {
        ShowWith(c.stored, "123456789");
        EXPECT_EQ(Slots(), c.slots) << '"' << c.stored << '"';
        // There are four markers at most, so an empty string, with five empty slots, still shows
        // four.
        EXPECT_EQ(Markers(), std::min(4, screen->Count0())) << '"' << c.stored << '"';
    }
}

TEST_F(Loadout, BuyingTakesThePriceOnlyWhenTheCoinsReach) {
    ShowWith("10000");
    // The price is read from the label, so the cases stay right at the edge: exactly the price
    // leaves 0 coins, one coin less is refused.
    int price = std::stoi(Text("Tower5/btn_Buy/Price"));
    struct Case {
        int money;
        bool sold;
    };
    for (Case c : {Case{price, true}, Case{price - 1, false}, Case{0, false}}) {
        ShowWith("10000", "1", c.money);
        std::size_t before = Played().size();
        Click("Tower5/btn_Buy");  // buy button 3
        EXPECT_EQ(ProfileStore::ReadInt("Money"), c.sold ? 0 : c.money) << c.money;
        EXPECT_EQ(ProfileStore::ReadString("Bought"), c.sold ? "14" : "1") << c.money;
        EXPECT_EQ(Shown("Tower5/btn_Buy"), !c.sold) << c.money;
        // A new clip must have been played; otherwise back() would look at an older sound.
        ASSERT_GT(Played().size(), before);
        EXPECT_EQ(Played().back(), c.sold ? "take_money" : "disable_btn") << c.money;
    }
}

TEST_F(Loadout, ABoughtTowerStaysUncoveredWhenShownAgain) {
    ShowWith("10000", "", 5000);
    Click("Tower5/btn_Buy");
    Click("btn_Back");
    Find("panel_PickGun", true).SetActive(true);
    RunFor(0.6);
    EXPECT_FALSE(Shown("Tower5/btn_Buy"));
    EXPECT_TRUE(Shown("Tower6/btn_Buy"));
    Click("Tower5/gun_Main");
    EXPECT_TRUE(Picked(5));
}

TEST_F(Loadout, APriceThatDoesNotReadAsANumberSellsNothing) {
    ShowWith("10000", "", 5000);
    Find("Tower2/btn_Buy/Price").GetComponent<Label>()->text = "free";
    Click("Tower2/btn_Buy");
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 5000);
    EXPECT_EQ(ProfileStore::ReadString("Bought"), "");
    EXPECT_TRUE(Shown("Tower2/btn_Buy"));
}

TEST_F(Loadout, PlayStoresTheSceneAndLoadsItBehindTheGateTwoSecondsLater) {
    ProfileStore::WriteInt("Level", 0);
    ShowWith("10000");
    Click("btn_Play");
    EXPECT_EQ(ProfileStore::ReadInt("IDSceneIsLoaded"), 1);
    // Together with the short run inside Click this makes 1.85 seconds, just before the load; the
    // next 0.3 seconds go past two.
    RunFor(1.8);
    EXPECT_EQ(levelBuilds, 0);
    RunFor(0.3);
    EXPECT_EQ(levelBuilds, 1);
    EXPECT_EQ(StandInServices::Shared().interstitialsShown(), 1);
}

TEST_F(Loadout, GoingToTheUpgradeShopKeepsTheLastPickAndPutBack) {
    ShowWith("12000", "123456789");
    // Tower 5 fills the third slot, giving 12500, and putting tower 1 back gives 02500. Leaving
    // for the shop has to store both changes.
    screen->OnclickGunMain(4);
    Click("gun_War1");
    Click("btn_upgrade");
    EXPECT_EQ(ProfileStore::ReadString("NumberGun"), "02500");
}

TEST_F(Loadout, TheCoinStoreButtonOpensTheStoreOverTheLoadout) {
    ShowWith("10000");
    Click("btn_ShopCoins");
    EXPECT_TRUE(Shown("panel_ShopCoins"));
    EXPECT_TRUE(Shown("panel_PickGun"));
}

}  // namespace
}  // namespace holdout::testing
