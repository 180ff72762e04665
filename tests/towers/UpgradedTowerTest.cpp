// Stars bought in the upgrade shop reach the towers built in a level afterwards.
#include <gtest/gtest.h>

#include <array>

#include "menus/SceneShopController.h"
#include "towers/TowerFixture.h"
#include "towers/TowerTypes.h"

namespace holdout::testing {
namespace {

struct UpgradedTower : TowerFixture {
    // A shop that knows the Machine type's keys, as the upgrade scene wires it.
    SceneShopController& Shop() {
        SceneShopController& shop = scene->CreateObject("Shop").AddComponent<SceneShopController>();
        const TowerType& machine = *TowerTypeOf(1);
        TowerUpgrade& upgrade = shop.towers[0];
        upgrade.starKey = machine.starKey;
        upgrade.damageKey = machine.damageKey;
        upgrade.rateKey = machine.intervalKey;
        return shop;
    }

    // Health a newly built Machine tower takes off a standing golem in three seconds. Each tower
    // stands apart and stays built, so the next one is new, as in a later level.
    float DamageDealt(float x) {
        Spawn("Tower1_Machine", {x, 0});
        GameObject& golem = Standing("8Enemy", {x - 1, 0});
        Frame();
        SetHealth(golem, 1e6f);
        RunFor(3);
        float dealt = 1e6f - Health(golem);
        Pool::Current().Release(golem);
        Frames(40);  // shots still in flight land or fly off
        return dealt;
    }
};

TEST_F(UpgradedTower, EachStarBoughtRaisesTheDamageATowerDealsInALaterLevel) {
    ProfileStore::WriteInt("Gems", 1500);
    SceneShopController& shop = Shop();
    Frame();
    std::array<float, 5> dealt{};  // by stars owned; the fifth adds nothing to this bullet (1.6 x 8 truncates as 1.5 x 8)
    dealt[0] = DamageDealt(0);
    for (int star = 1; star <= 4; ++star) {
        shop.ClickButtonUpgrade(1);
        ASSERT_EQ(ProfileStore::ReadFloat("StarMachineTower"), static_cast<float>(star));
        dealt[static_cast<std::size_t>(star)] = DamageDealt(20.0f * static_cast<float>(star));
    }
    for (std::size_t star = 1; star <= 4; ++star) EXPECT_GT(dealt[star], dealt[star - 1]) << "star " << star;
}

}  // namespace
}  // namespace holdout::testing
