#include <gtest/gtest.h>

#include <array>

#include "platform/physics/CircleCollider2D.h"
#include "towers/AuraTower.h"
#include "towers/DamageTable.h"
#include "towers/DamagingAura.h"
#include "towers/Projectile.h"
#include "platform/store/ProfileStore.h"
#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"
#include "towers/TowerFacts.h"
#include "towers/TowerFixture.h"
#include "towers/TowerTypes.h"

namespace holdout::testing {
namespace {

using TowerFactsTest = TowerFixture;

enum class Kind { Single, Area, All, Slow, AllAndSlow };

// What each tower type is, by its type number.
constexpr std::array<Kind, 10> kKinds{Kind::Single, Kind::Slow, Kind::Single, Kind::All, Kind::Single,
                                      Kind::AllAndSlow, Kind::Area, Kind::Single, Kind::All, Kind::Area};

// The shop's values, so that the multipliers are seen to reach the facts.
constexpr float kDamageKey = 1.25f;
constexpr float kIntervalKey = 0.75f;

// The facts of every tower at every level are what a built tower of that level does: its range
// trigger, its interval (fixed when it started at its first level), the damage its shots land or
// its aura deals at a tick, and its effect.
TEST_F(TowerFactsTest, EveryTowerAtEveryLevelIsDescribedAsItFights) {
    for (const TowerType& type : TowerTypes()) {
        ProfileStore::WriteFloat(type.damageKey, kDamageKey);
        ProfileStore::WriteFloat(type.intervalKey, kIntervalKey);
    }
    for (const TowerType& type : TowerTypes()) {
        Kind kind = kKinds[static_cast<std::size_t>(type.number - 1)];
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE(std::string(type.name) + " level " + std::to_string(level + 1));
            std::optional<TowerFacts> facts = FactsOf(type.number, level);
            ASSERT_TRUE(facts);
            GameObject& tower = Spawn(std::string(type.templateName));
            Frame();
            auto* data = tower.GetComponent<TowerData>();
            for (int i = 0; i < level; ++i) data->increaseLevel();
            EXPECT_FLOAT_EQ(facts->range, tower.GetComponent<CircleCollider2D>()->radius());
            EXPECT_FLOAT_EQ(facts->range, data->radius);

            if (auto* gun = tower.GetComponent<ShootEnemies>()) {
                EXPECT_NEAR(facts->shotsPerSecond, 1 / gun->getFireRate, 1e-3);
                GameObject& shot = Spawn(data->CurrentLevel().bullet);
                auto* projectile = shot.GetComponent<Projectile>();
                ASSERT_NE(projectile, nullptr);
                EXPECT_FLOAT_EQ(facts->damage, static_cast<float>(TableDamage(shot.name(), projectile->damage)));
                auto* blast = shot.GetComponent<CircleCollider2D>();
                EXPECT_FLOAT_EQ(facts->area, kind == Kind::Area && blast ? blast->radius() : 0.0f);
                Pool::Current().Release(shot);
            } else {
                auto* aura = tower.GetComponent<AuraTower>();
                ASSERT_NE(aura, nullptr);
                EXPECT_NEAR(facts->shotsPerSecond, 1 / aura->getFireRate, 1e-3);
                RunFor(aura->getFireRate * 2);  // a tick, which works out the damage of the level
                auto* hurts = tower.GetComponent<DamagingAura>();
                EXPECT_NEAR(facts->damage, hurts ? hurts->damageAttack : 0.0f, 1e-3);
                float slow = data->CurrentLevel().SlowSpeed * (kind == Kind::Slow ? kDamageKey : 1.0f);
                EXPECT_FLOAT_EQ(facts->slow, kind == Kind::Slow || kind == Kind::AllAndSlow ? slow : 0.0f);
                EXPECT_TRUE(facts->allInRange);
            }
            EXPECT_EQ(facts->allInRange, kind == Kind::All || kind == Kind::Slow || kind == Kind::AllAndSlow);
            EXPECT_TRUE(facts->damage > 0 || facts->slow > 0);
            Pool::Current().Release(tower);
        }
    }
}

TEST_F(TowerFactsTest, AnUnknownTypeOrLevelHasNoFacts) {
    EXPECT_FALSE(FactsOf(0, 0));
    EXPECT_FALSE(FactsOf(11, 0));
    EXPECT_FALSE(FactsOf(1, 3));
    EXPECT_FALSE(FactsOf(1, -1));
}

}  // namespace
}  // namespace holdout::testing
