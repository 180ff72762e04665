/*
 * Runs the area towers against real enemies in a started level and checks damage, slowing, payment
 * and clean-up. A test builds a tower from the pool, puts enemies inside its range or sends them
 * across it, and then steps frames until a tick lands or a time has passed. Results are read from
 * the enemy's health and speed, from the level manager and from the profile. Profile keys scale
 * damage and tick rate, so they are written before the tower that depends on them is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemies/HealthBar.h"
#include "enemies/LevelFixture.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "towers/AroundNSlowEnemies.h"
#include "towers/AroundShotEnemies.h"
#include "towers/AroundShotEnemies1.h"
#include "towers/SlowEnemies.h"
#include "towers/TowerData.h"
#include "towers/TowerLayer.h"

namespace holdout::testing {
namespace {

// The level is started in SetUp so that the pool, the level manager and the enemy paths are ready
// before a test builds its first tower.
struct Auras : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel(1, 1);
    }

    GameObject& Build(const std::string& name, Vec2 at = {0, 0}) {
        GameObject* tower = Pool::Current().Spawn(name, at);
        EXPECT_NE(tower, nullptr) << name;
        return *tower;
    }
    // An enemy standing still on `at`, inside whatever range covers it.
    GameObject& Parked(Vec2 at, const std::string& kind = "1Enemy") {
        GameObject& enemy = SpawnEnemyOn(kind, Path({at, at + Vec2{20, 0}}));
        // Only the current speed becomes 0; speedDefault keeps the kind's own value. A tower that
        // sets the speed from speedDefault therefore makes a parked enemy walk, to the right along
        // its path.
        enemy.GetComponent<MoveEnemy>()->speed = 0;
        return enemy;
    }
    // An enemy walking from left to right straight across a range centred on the origin.
    GameObject& Crossing(const std::string& kind = "1Enemy") { return SpawnEnemyOn(kind, Path({{-4, 0}, {6, 0}})); }

    static float Health(const GameObject& enemy) { return HealthBar::Of(enemy)->currentHealth; }
    static MoveEnemy& Walker(const GameObject& enemy) { return *enemy.GetComponent<MoveEnemy>(); }
    // Frames until the enemy's health changes (a tick hit it); false after `seconds` without.
    bool UntilHit(const GameObject& enemy, double seconds = 3) {
        // The reference is the health at the time of the call, so calling this again waits for the
        // next tick rather than reporting the last one.
        float before = Health(enemy);
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Frame();
            if (Health(enemy) != before) return true;
        }
        return false;
    }
};

TEST_F(Auras, DamagePerTickFollowsTheLevelFactorAndTheProfileKeyOfItsOwnType) {
    struct Case { const char* tower; const char* key; float keyValue; int level; float expected; };
    // The expected loss is the base damage of 10 times the level factor times the key for the
    // tower's own type. Levels count from 0, where the factor is 1.
    const Case cases[] = {
        {"Tower4_Voltage", "Machine4Damage", 1.25f, 2, 22.5f},  // 10 x 1.8 x 1.25
        {"Tower9_Tesla", "Machine9Damage", 1.5f, 1, 21.0f},     // 10 x 1.4 x 1.5
        {"Tower6_Toxic", "Machine4Damage", 2.0f, 0, 10.0f},     // another type's key does not count, its own unset is 1
        {"Tower6_Toxic", "Machine6Damage", 1.0f, 2, 17.0f},     // 10 x 1.7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tower) + " " + c.key);
        ProfileStore::WriteFloat(c.key, c.keyValue);
        GameObject& tower = Build(c.tower);
        tower.GetComponent<DamagingAura>()->damage = 10;
        tower.GetComponent<TowerData>()->SetCurrentLevel(c.level);
        GameObject& near = Parked({-0.5f, 0.5f});
        // This one stands about 1.34 units from the tower and the other about 0.71, so both
        // distances have to be covered by the range.
        GameObject& far = Parked({1.2f, -0.6f});
        // One starting value serves both enemies because they are of the same kind and neither has
        // been hit yet.
        float start = Health(near);
        ASSERT_TRUE(UntilHit(near));
        EXPECT_FLOAT_EQ(start - Health(near), c.expected);
        EXPECT_FLOAT_EQ(start - Health(far), c.expected);  // every enemy in range, the same tick
        // Checked in the very frame of the hit, with one frame of tolerance for a timer that may
        // already have moved.
        EXPECT_NEAR(Walker(near).timeUnhideHealth, 1.11f, kDt);
        // The enemies and the key are cleared before the next row, and the frame lets the
        // destruction finish. A leftover tower would add its own ticks to the next measurement.
        for (GameObject* o : {&tower, &near, &far}) Destroy(*o);
        ProfileStore::WriteFloat(c.key, 1.0f);
        Frame();
    }
}

TEST_F(Auras, AnAuraKillPaysAndCountsAllKillsButNotTheLevelsKills) {
    GameObject& tower = Build("Tower9_Tesla");
    tower.GetComponent<DamagingAura>()->damage = 1000;
    GameObject& enemy = Parked({0.5f, 0});
    ObjectRef killed(enemy);
    // The rewards are copied now because the enemy no longer exists when they are compared.
    const int value = Walker(enemy).value, bonus = Walker(enemy).scoreBonus;
    const int money = gm->MONEY(), score = gm->Score();
    // The loop ends as soon as the reference reports the enemy gone, or after 120 frames, so a
    // tower that never kills fails the test instead of hanging it.
    for (int i = 0; i < 120 && killed; ++i) Frame();
    EXPECT_FALSE(killed);
    EXPECT_EQ(gm->MONEY(), money + value);
    EXPECT_EQ(gm->Score(), score + bonus);
    EXPECT_EQ(ProfileStore::ReadInt("CountAllEnemiesIsKilled"), 1);
    // The profile's total counts this kill, but the level's own counter stays at 0. Code that
    // waits for KillInLevel cannot rely on aura kills.
    EXPECT_EQ(gm->KillInLevel(), 0);
    EXPECT_TRUE(tower.GetComponent<DamagingAura>()->enemiesInRange.empty());
}

TEST_F(Auras, OnceTheLevelIsOverDamagingAurasStopHittingWhileIceKeepsSlowing) {
    // The towers stand 12 units apart so that each enemy is affected by one of them only.
    Build("Tower4_Voltage", {-6, 0});
    Build("Tower2_Ice", {6, 0});
    GameObject& shocked = Parked({-6, 0.5f});
    GameObject& chilled = Parked({6, 0.5f});
    // Lets both enemies be noticed by their towers while the level is still running.
    Frames(2);
    gm->gameOver = true;
    float health = Health(shocked);
    RunFor(2);
    EXPECT_EQ(Health(shocked), health);
    // The enemy was parked at speed 0, so this value must have been written by the tower: 1.5 -
    // 0.5 = 1.0 for this kind.
    EXPECT_FLOAT_EQ(Walker(chilled).speed, Walker(chilled).speedDefault - 0.5f);  // Ice's first-level SlowSpeed
}

TEST_F(Auras, ToxicKeepsTheLowerSpeedAndEachPulseEndsAtTheUnslowedSpeed) {
    ProfileStore::WriteFloat("Machine6Rate", 0.5f);  // ticks closer than a pulse
    GameObject& tower = Build("Tower6_Toxic");
    tower.GetComponent<DamagingAura>()->damage = 1;
    GameObject& enemy = Parked({0.5f, 0});
    MoveEnemy& walker = Walker(enemy);
    walker.speedDefault = 1.5f;
    // The slowed speed would be 1.5 - 0.4 = 1.1, so applying it blindly would speed this enemy up
    // from 0.2.
    walker.speed = 0.2f;  // already slower than 1.5 - SlowSpeed
    ASSERT_TRUE(UntilHit(enemy));
    EXPECT_FLOAT_EQ(walker.speed, 0.2f);
    ASSERT_TRUE(UntilHit(enemy, 0.29));  // the second tick comes before the first pulse ends
    EXPECT_FLOAT_EQ(walker.speed, 0.2f);
    RunFor(0.1);  // 0.3 s after the first tick
    // The end of the first pulse restores speedDefault, not the 0.2 the enemy had before, and does
    // so although a second tick has landed since.
    EXPECT_FLOAT_EQ(walker.speed, 1.5f);
    ASSERT_TRUE(UntilHit(enemy));
    // Now the enemy starts from 1.5, which is above 1.1, so the slow takes effect.
    EXPECT_FLOAT_EQ(walker.speed, 1.5f - 0.4f);  // first-level SlowSpeed
}

TEST_F(Auras, ToxicSlowsNobodyAfterAKillUntilTheNextEnemyEnters) {
    GameObject& tower = Build("Tower6_Toxic");
    tower.GetComponent<DamagingAura>()->damage = 10;
    GameObject& weak = Parked({0.3f, 0});
    // With 1 health left, the first tick of 10 kills this enemy, while the other one survives to
    // show what later ticks do.
    HealthBar::Of(weak)->currentHealth = 1;
    ObjectRef killed(weak);
    GameObject& strong = Parked({-0.3f, 0});
    MoveEnemy& walker = Walker(strong);
    walker.speed = walker.speedDefault = 0.6f;  // a slow walk that stays in range
    ASSERT_TRUE(UntilHit(strong));
    EXPECT_FALSE(killed);
    EXPECT_EQ(tower.GetComponent<AroundNSlowEnemies>()->checkEnemyDie, 1);
    // The tick after the kill still does damage but leaves the speed at 0.6.
    ASSERT_TRUE(UntilHit(strong));
    EXPECT_FLOAT_EQ(walker.speed, walker.speedDefault);
    // A newcomer entering the range switches slowing on again, also for the enemy that was there
    // all along: 0.6 - 0.4 = 0.2.
    Parked({0, 0.4f});
    ASSERT_TRUE(UntilHit(strong));
    EXPECT_FLOAT_EQ(walker.speed, walker.speedDefault - 0.4f);
}

TEST_F(Auras, AnEnemyCrossingIceGetsTheLevelsSlowSpeedBackButNeverMore) {
    struct Case { const char* kind; float rateKey, damageKey; int level; float slowest, after; };
    // The damage key scales the slow but not what is given back on leaving. With 1.25 the enemy
    // loses 0.625 and regains 0.5, so 1.5 becomes 0.875 and then 1.375. In the last row 0.035 +
    // 0.9 would be 0.935, and the enemy's own 0.7 caps it.
    const Case cases[] = {
        {"1Enemy", 100, 1, 0, 1.5f, 1.5f},        // no tick while inside: not sped up on leaving
        {"1Enemy", 1, 1, 0, 1.0f, 1.5f},          // 1.5 - 0.5 inside, back to its own speed
        {"1Enemy", 1, 1.25f, 0, 0.875f, 1.375f},  // leaves slower by 0.5 x 0.25
        {"3Enemy", 1, 1, 2, 0.1f, 1.0f},          // 1.0 - 0.9: a slow to a tenth is kept
        {"8Enemy", 1, 1.6f, 2, 0.035f, 0.7f},     // 0.7 - 1.44 would stop it: a twentieth of its speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " key " + std::to_string(c.damageKey));
        ProfileStore::WriteFloat("Machine2Rate", c.rateKey);
        ProfileStore::WriteFloat("Machine2Damage", c.damageKey);
        GameObject& tower = Build("Tower2_Ice");
        tower.GetComponent<TowerData>()->SetCurrentLevel(c.level);
        GameObject& enemy = Crossing(c.kind);
        MoveEnemy& walker = Walker(enemy);
        float slowest = walker.speed;
        // An enemy slowed to a twentieth needs twenty times as long for the same ground, hence a
        // limit of 10800 frames. The path runs on to x = 6, so the enemy is still walking when it
        // passes 3.
        for (int i = 0; i < 60 * 180 && enemy.transform().position().x < 3; ++i) {  // out of range within three minutes
            Frame();
            slowest = std::min(slowest, walker.speed);
        }
        // Tells a real exit from the loop running out of frames, in which case the speed below
        // would mean nothing.
        EXPECT_GE(enemy.transform().position().x, 3);
        EXPECT_FLOAT_EQ(slowest, c.slowest);
        EXPECT_FLOAT_EQ(walker.speed, c.after);
        Destroy(tower);
        Destroy(enemy);
        Frame();
    }
}

TEST_F(Auras, ASoldAuraRebuiltElsewhereLeavesItsOldEnemiesAlone) {
    GameObject& tower = Build("Tower4_Voltage");
    GameObject& enemy = Parked({0.5f, 0});
    ASSERT_TRUE(UntilHit(enemy));
    Pool::Current().Release(tower);  // sold
    Frame();
    GameObject& again = Build("Tower4_Voltage", {12, 0});
    // The pool has to hand back the same object, otherwise a fresh tower with an empty list would
    // pass without testing the reuse.
    ASSERT_EQ(&again, &tower);
    // The old enemy is now more than 11 units away, so a hit could only come from a list entry
    // that survived the sale.
    EXPECT_FALSE(UntilHit(enemy, 2));
    EXPECT_TRUE(again.GetComponent<DamagingAura>()->enemiesInRange.empty());
}

TEST_F(Auras, ASoldIceTowerLetsGoOfTheEnemiesItSlowed) {
    GameObject& tower = Build("Tower2_Ice");
    GameObject& enemy = Parked({0.5f, 0});
    MoveEnemy& walker = Walker(enemy);
    // Parking set the speed to 0; it is restored so that the slow shows as a drop from 1.5 to 1.0
    // and the release as a return to 1.5.
    walker.speed = walker.speedDefault;
    RunFor(0.5);
    ASSERT_FLOAT_EQ(walker.speed, walker.speedDefault - 0.5f);
    Pool::Current().Release(tower);  // sold
    Frame();
    // The enemy never left the range by walking, so the release itself has to give the speed back.
    EXPECT_FLOAT_EQ(walker.speed, walker.speedDefault);
}

TEST_F(Auras, ParticlesAndTheShotPulseRunWhileAnyoneIsInRange) {
    GameObject& tower = Build("Tower4_Voltage");
    auto* aura = tower.GetComponent<AroundShotEnemies>();
    Animator* animator = tower.transform().Find("Level1")->gameObject().GetComponent<Animator>();
    ParticleSystem* particles = aura->ParticleEF();
    ASSERT_NE(particles, nullptr);
    Frame();
    EXPECT_FALSE(particles->isPlaying());
    GameObject& enemy = Crossing("2Enemy");
    // Enough health to outlive every tick, so that the range empties by walking out and not by a
    // kill.
    HealthBar::Of(enemy)->currentHealth = 1e6f;
    RunFor(1);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(particles->loop);
    float widest = 0;
    // The pulse swings the scale over time, so its peak is sought over 30 frames instead of
    // reading one moment.
    for (int i = 0; i < 30; ++i, Frame()) widest = std::max(widest, animator->gameObject().transform().localScale().x);
    EXPECT_GT(widest, 1.05f);
    RunFor(3);  // walked out
    ASSERT_TRUE(aura->enemiesInRange.empty());
    // Only looping is checked here, since particles already in the air may still be playing out.
    EXPECT_FALSE(particles->loop);
    EXPECT_EQ(animator->stateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->gameObject().transform().localScale().x, 1.0f);
}

TEST_F(Auras, EveryAuraTemplateBuildsItsTypeWithARangeTriggerAndThreeLevels) {
    struct Case { const char* name; int type; };
    for (Case c : {Case{"Tower2_Ice", 2}, Case{"Tower4_Voltage", 4}, Case{"Tower6_Toxic", 6}, Case{"Tower9_Tesla", 9}}) {
        SCOPED_TRACE(c.name);
        GameObject& tower = Build(c.name);
        const TowerData* data = tower.GetComponent<TowerData>();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->levels.size(), 3u);
        int paid = 0;
        for (const TowerLevel& level : data->levels) {
            paid += level.cost;
            EXPECT_EQ(level.isMachineType, c.type);
            // A level sells for 60 percent of everything paid up to it: costs of 100 and then 50
            // would give 90 at the second level. The tolerance of 1 leaves room for rounding to
            // whole money.
            EXPECT_NEAR(level.sell, paid * 0.6, 1.0);
            ASSERT_TRUE(level.visualization);
            EXPECT_NE(level.visualization->GetComponent<Animator>(), nullptr);
        }
        const auto* range = tower.GetComponent<CircleCollider2D>();
        ASSERT_NE(range, nullptr);
        EXPECT_TRUE(range->isTrigger());
        // The trigger decides who is hit and the data describes the range, so the two must agree.
        EXPECT_FLOAT_EQ(range->radius(), data->radius);
        EXPECT_EQ(tower.layer(), kTowerRangeLayer);
        EXPECT_NE(tower.GetComponentInChildren<ParticleSystem>(true), nullptr);
        bool damaging = tower.GetComponent<DamagingAura>() != nullptr;
        // Type 2 slows without damage, and the other three are damaging auras. Toxic also slows,
        // but through its own component and not through SlowEnemies.
        EXPECT_EQ(damaging, c.type != 2);
        EXPECT_EQ(tower.GetComponent<SlowEnemies>() != nullptr, c.type == 2);
    }
}

}  // namespace
}  // namespace holdout::testing
