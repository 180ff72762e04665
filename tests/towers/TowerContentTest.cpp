/*
 * Spawns the real tower templates and checks that their parts agree with one another and with the
 * type and damage tables. The first test goes through the listed types: it runs one frame,
 * compares the range trigger with the tower's data, then spawns the bullet of each level to check
 * its component, its reach and its damage row. The second test reads only first-level data and
 * compares the Machine, type 1, with the other listed types.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/physics/CircleCollider2D.h"
#include "towers/BulletArea.h"
#include "towers/BulletBehavior.h"
#include "towers/BulletParabol.h"
#include "towers/DamageTable.h"
#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"
#include "towers/TowerFixture.h"
#include "towers/TowerTypes.h"

namespace holdout::testing {
namespace {

using TowerContent = TowerFixture;

constexpr std::array<int, 6> kTargetingTypes{1, 3, 5, 7, 8, 10};
constexpr float kEnemyRadius = 0.35f;  // the largest enemy collider's reach beyond a range

// The projectile a tower type fires must be the kind its tower hands the shot to.
bool FiresTheRightKind(int type, const GameObject& shot, float radius) {
    // Types 7 and 10 need only the right component; the reach check below applies to the straight
    // bullets of the other types.
    if (type == 7) return shot.GetComponent<BulletParabol>() != nullptr;
    if (type == 10) return shot.GetComponent<BulletArea>() != nullptr;
    const BulletBehavior* straight = shot.GetComponent<BulletBehavior>();
    // A straight bullet lives 0.1 s: it must cross the range within it.
    return straight && straight->speed * BulletBehavior::kLifetime > radius + kEnemyRadius;
}

TEST_F(TowerContent, EveryTargetingTowerHasThreeLevelsAimSpritesARangeAndItsBullets) {
    for (int type : kTargetingTypes) {
        const std::string name(TowerTypeOf(type)->templateName);
        SCOPED_TRACE(name);
        GameObject& tower = Spawn(name);
        Frame();
        auto* data = tower.GetComponent<TowerData>();
        auto* shoot = tower.GetComponent<ShootEnemies>();
        auto* range = tower.GetComponent<CircleCollider2D>();
        // Stops the test here, because the checks below dereference all three pointers.
        ASSERT_TRUE(data && shoot && range);
        EXPECT_TRUE(range->isTrigger());
        EXPECT_EQ(tower.layer(), kTowerRangeLayer);
        EXPECT_FLOAT_EQ(range->radius(), data->radius);
        EXPECT_TRUE(shoot->shotSound1 && shoot->shotSound2);
        // Fatal, since the loop below indexes levels 0 to 2.
        ASSERT_EQ(data->levels.size(), 3u);
        int paid = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const TowerLevel& level = data->levels[i];
            EXPECT_EQ(level.levelCurrent, static_cast<int>(i));
            EXPECT_EQ(level.isMachineType, type);
            EXPECT_TRUE(level.visualization);
            EXPECT_EQ(shoot->stype[i].size(), 24u);
            // The resale value is 60% of everything paid so far, not of this level's price. With
            // costs of 100 and then 50, paid is 150, so the second level must sell for 89 to 91.
            paid += level.cost;
            EXPECT_NEAR(level.sell, 0.6 * paid, 1.0) << "level " << i;
            GameObject& shot = Spawn(level.bullet);
            EXPECT_TRUE(FiresTheRightKind(type, shot, data->radius)) << level.bullet;
            const DamageRow* row = DamageRowOf(shot.name());
            ASSERT_NE(row, nullptr) << level.bullet;
            EXPECT_EQ(row->towerType, type);
            // Hands the bullet back before the next level spawns its own.
            Pool::Current().Release(shot);
        }
    }
}

TEST_F(TowerContent, TheMachineIsTheCheapestAndFastestAndAffordableOnTheFirstLevel) {
    // Returns a copy of the first level, so the values can be compared without holding on to the
    // tower.
    auto first = [this](int type) {
        GameObject& tower = Spawn(std::string(TowerTypeOf(type)->templateName));
        return tower.GetComponent<TowerData>()->levels.at(0);
    };
    TowerLevel machine = first(1);
    EXPECT_LE(machine.cost, 100);
    for (int type : kTargetingTypes) {
        if (type == 1) continue;
        TowerLevel other = first(type);
        EXPECT_GT(other.cost, machine.cost) << type;
        // fireRate is the interval between shots, so a larger value means a slower tower. Both
        // comparisons are strict: a tie with the Machine fails.
        EXPECT_GT(other.fireRate, machine.fireRate) << type;
    }
}

}  // namespace
}  // namespace holdout::testing
