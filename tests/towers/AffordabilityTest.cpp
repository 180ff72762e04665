// The tower icons and the build popup light up exactly when the level money reaches the price.
#include <gtest/gtest.h>

#include "towers/Choose_tower.h"
#include "towers/TowerFixture.h"
#include "towers/UpdateGun.h"

namespace holdout::testing {
namespace {

struct Affordability : TowerFixture {
    GameObject& Part(const char* name) { return scene->CreateObject(name); }
};

// The icon's price is set to 70 here, while the popup gets no price, so its thresholds of 200 and
// 300 come from what Choose_tower already holds.
TEST_F(Affordability, PartsShowFromTheirPriceOn) {
    GameObject& icon = Part("Art");
    UpdateGun& gun = scene->CreateObject("Gun1").AddComponent<UpdateGun>();
    gun.tower = &icon;
    gun.valueGun = 70;
    GameObject &first = Part("tower1"), &firstOff = Part("tower1_off"), &second = Part("tower2"), &secondOff = Part("tower2_off");
    Choose_tower& popup = scene->CreateObject("Popup").AddComponent<Choose_tower>();
    popup.tower1 = &first;
    popup.tower1_off = &firstOff;
    popup.tower2 = &second;
    popup.tower2_off = &secondOff;

    struct Case {
        int money;
        bool icon, first, second;
    };
    // Each price is tried one unit below and exactly on it: 69 and 70, 199 and 200, 299 and 300. A
    // comparison that demanded more than the price would fail on the second of each pair.
    for (Case c : {Case{69, false, false, false}, Case{70, true, false, false}, Case{199, true, false, false},
                   Case{200, true, true, false}, Case{299, true, true, false}, Case{300, true, true, true}}) {
        // The money changes before the frame because the parts are compared after a single update.
        gm->SetMONEY(c.money);
        Frame();
        EXPECT_EQ(icon.activeSelf(), c.icon) << c.money;
        EXPECT_EQ(first.activeSelf(), c.first) << c.money;
        // Each choice has a twin for the state it cannot be bought in, so exactly one of the two
        // may show.
        EXPECT_EQ(firstOff.activeSelf(), !c.first) << c.money;
        EXPECT_EQ(second.activeSelf(), c.second) << c.money;
        EXPECT_EQ(secondOff.activeSelf(), !c.second) << c.money;
    }
}

}  // namespace
}  // namespace holdout::testing
