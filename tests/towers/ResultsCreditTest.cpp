// Hits and kills are credited to the tower that dealt them and to its type in the level's results.
#include <gtest/gtest.h>

#include "towers/EnemyRangeList.h"
#include "towers/TowerData.h"
#include "towers/TowerFixture.h"

namespace holdout::testing {
namespace {

struct Credits : TowerFixture {
    TowerData& Tower(const std::string& name, Vec2 at) { return *Spawn(name, at).GetComponent<TowerData>(); }
    const TypeResult* Row(int type) const {
        for (const TypeResult& r : gm->results.byType())
            if (r.type == type) return &r;
        return nullptr;
    }
    GameObject& Weak(Vec2 at, float health) {
        GameObject& enemy = Standing("1Enemy", at);
        SetHealth(enemy, health);
        return enemy;
    }
};

TEST_F(Credits, ABulletCountsTheHealthItTookAndTheKillForItsTowerAndType) {
    TowerData& machine = Tower("Tower1_Machine", {0, 0});
    GameObject& enemy = Weak({-1, 0}, 20);
    ObjectRef alive(enemy);
    for (int frame = 0; frame < 400 && StillExists(alive); ++frame) Frame();
    ASSERT_FALSE(StillExists(alive));
    // Bullets of 8: 8, 8, then 4 of the last one, which is all the enemy had left.
    EXPECT_FLOAT_EQ(machine.tally.damage, 20);
    EXPECT_EQ(machine.tally.kills, 1);
    ASSERT_NE(Row(1), nullptr);
    EXPECT_EQ(Row(1)->title, "MACHINE");
    EXPECT_FLOAT_EQ(Row(1)->damage, 20);
    EXPECT_EQ(Row(1)->kills, gm->KillInLevel());
}

// The level's kill count leaves aura kills out; the results credit them to the aura's type.
TEST_F(Credits, AnAuraKillIsTheAurasButNotTheLevelsKill) {
    TowerData& voltage = Tower("Tower4_Voltage", {0, 0});
    Weak({-1, 0}, 1);
    RunFor(3);
    EXPECT_EQ(voltage.tally.kills, 1);
    ASSERT_NE(Row(4), nullptr);
    EXPECT_EQ(Row(4)->kills, 1);
    EXPECT_EQ(gm->KillInLevel(), 0);
    EXPECT_EQ(gm->results.Totals().kills, gm->KillInLevel() + Row(4)->kills);
}

TEST_F(Credits, AShellStillFlyingWhenItsTowerIsSoldCountsForTheTowersType) {
    TowerData& canon = Tower("Tower7_Canon", {0, 0});
    GameObject& enemy = Weak({-1, 0}, 1);
    ObjectRef alive(enemy);
    for (int frame = 0; frame < 200 && !GameObject::Find("Bullet7Canon_level1(Clone)"); ++frame) Frame();
    Pool::Current().Release(canon.gameObject());  // sold with its shell in the air
    RunFor(1);
    EXPECT_FALSE(StillExists(alive));
    ASSERT_NE(Row(7), nullptr);
    EXPECT_EQ(Row(7)->kills, 1);
    EXPECT_EQ(Row(7)->title, "CANNON");
    Tower("Tower7_Canon", {0, 0});
    EXPECT_EQ(canon.tally.kills, 0);  // built again: a new tower with its own numbers
}

}  // namespace
}  // namespace holdout::testing
