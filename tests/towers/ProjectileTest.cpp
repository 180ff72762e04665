/*
 * Checks how much damage projectiles deal, whom they hit and what a kill brings in, from the
 * damage table up to whole flights. Most tests place enemies, run a frame, fire through the
 * fixture's Fire helper and step a fixed number of frames before reading health, money or
 * counters. The frame counts matter: a frame is 1/60 s, and flights and lifetimes last only a few
 * of them. Projectiles and enemies go back to a shared pool, so loops clear the field between
 * turns and one test checks that a reused projectile keeps no state.
 */
#include <gtest/gtest.h>

#include "enemies/OnDesTroyOtoBoom.h"
#include "platform/render/SpriteRenderer.h"
#include "towers/BulletArea.h"
#include "towers/BulletBehavior.h"
#include "towers/BulletElectric.h"
#include "towers/BulletParabol.h"
#include "towers/DamageTable.h"
#include "towers/TowerFixture.h"
#include "towers/TowerTypes.h"

namespace holdout::testing {
namespace {

struct Projectiles : TowerFixture {
    // A projectile of `bullet` fired from `from` at `enemy`, as a tower hands it over.
    template <class Kind>
    Kind& Fire(const std::string& bullet, Vec2 from, GameObject& enemy) {
        GameObject& shot = Spawn(bullet, from);
        Kind* kind = shot.GetComponent<Kind>();
        EXPECT_NE(kind, nullptr) << bullet;
        // The enemy's position is copied as the aim point at the moment of firing, apart from the
        // enemy itself, so a shot still has somewhere to go if the enemy dies on the way.
        kind->Aim(enemy, from, enemy.transform().position());
        return *kind;
    }
    // Removes the enemy without dealing damage. The frame completes the release, and it also
    // advances every shot already in the air by one frame.
    void Kill(GameObject& enemy) {
        Pool::Current().Release(enemy);
        Frame();
    }
};

TEST(DamageTableRows, DamageIsTheMultiplierTimesTheBaseTruncatedInSinglePrecision) {
    auto db = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*db);
    // Before the shop has written a type's keys its multipliers read as 1.
    EXPECT_EQ(TableDamage("Bullet8_level2(Clone)", 33), 27);
    EXPECT_FLOAT_EQ(IntervalFactor(8), 1);
    // Each case writes its multiplier first and then looks the bullet up by name. A base of 8 at
    // 1.6 gives 12.8, cut to 12, and 112.5 becomes 112. The last two names differ from a listed
    // one only by a small letter or the absent "(Clone)", yet they get the fallback 33, which the
    // multiplier leaves as it is.
    struct Case { const char* name; const char* key; float factor; int damage; };
    for (Case c : {Case{"Bullet1_Level1(Clone)", "Machine1Damage", 1, 8}, Case{"Bullet1_Level1(Clone)", "Machine1Damage", 1.25f, 10},
                   Case{"Bullet1_Level1(Clone)", "Machine1Damage", 1.5f, 12}, Case{"Bullet1_Level1(Clone)", "Machine1Damage", 1.6f, 12},
                   Case{"Bullet10_level3(Clone)", "Machine10Damage", 1, 180}, Case{"Bullet10_level3(Clone)", "Machine10Damage", 1.25f, 225},
                   Case{"Bullet10_level3(Clone)", "Machine10Damage", 1.5f, 270}, Case{"Bullet10_level3(Clone)", "Machine10Damage", 1.6f, 288},
                   Case{"Bullet7Canon_level2(Clone)", "Machine7Damage", 1.6f, 104}, Case{"Bullet5_level3(Clone)", "Machine5Damage", 1.25f, 112},
                   Case{"Bullet1_level1(Clone)", "Machine1Damage", 1.6f, 33}, Case{"Bullet1_Level1", "Machine1Damage", 1.6f, 33}}) {
        ProfileStore::WriteFloat(c.key, c.factor);
        EXPECT_EQ(TableDamage(c.name, 33), c.damage) << c.name << " × " << c.factor;  // 33: not in the table
    }
    EXPECT_EQ(DamageRowOf("Bullet3_level1(Clone)")->base, 24);
    // The store was pointed at this test's own database, which goes away on return, so it has to
    // let go first.
    ProfileStore::Uninstall();
}

TEST_F(Projectiles, AStraightBulletHitsWithTheTableDamageOnArrival) {
    // With 10 health, a multiplier of 1.25 makes the 8-damage bullet deal exactly 10 and kill,
    // while 1 leaves 2 health and pays nothing.
    struct Case { float key; float left; bool killed; };
    for (Case c : {Case{1.25f, 0, true}, Case{1, 2, false}}) {
        ProfileStore::WriteFloat("Machine1Damage", c.key);
        GameObject& enemy = Standing("1Enemy", {1.5f, 0});
        Frame();
        SetHealth(enemy, 10);
        int money = gm->MONEY();
        // Liveness is asked through the reference, because the enemy itself may be gone after the
        // flight.
        ObjectRef ref(enemy);
        Fire<BulletBehavior>("Bullet1_Level1", {0, 0}, enemy);
        Frames(4);
        EXPECT_EQ(!ref.Alive(), c.killed) << c.key;
        if (ref.Alive()) {
            EXPECT_FLOAT_EQ(Health(enemy), c.left);
        }
        EXPECT_EQ(gm->MONEY() - money, c.killed ? 10 : 0);
        EXPECT_EQ(Active("Bullet1_Level1"), 0u);
        if (ref.Alive()) Kill(enemy);
    }
}

TEST_F(Projectiles, AStraightBulletTooSlowForItsTenthOfASecondVanishesWithoutAHit) {
    GameObject& enemy = Standing("1Enemy", {2, 0});
    Frame();
    BulletBehavior& bullet = Fire<BulletBehavior>("Bullet1_Level1", {0, 0}, enemy);
    // In its 0.1 s of life the bullet covers 1 of the 2 units to the enemy.
    bullet.speed = 10;  // 0.2 s to go
    Frames(5);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    Frames(3);  // 0.1 s after its first frame, give or take a frame's rounding
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    // 18 frames, or 0.3 s, have now passed since firing, longer than the whole flight would have
    // taken, so a late hit would show up here.
    Frames(10);
    EXPECT_FLOAT_EQ(Health(enemy), 60);
    EXPECT_EQ(CountNamed("BulletImpact(Clone)"), 0u);
}

TEST_F(Projectiles, ABulletWhoseTargetDiedStrikesTheSnapshotPointWithoutDamage) {
    GameObject& target = Standing("1Enemy", {1.5f, 0});
    // Stands exactly on the aim point: if the strike damaged whatever is there, this enemy would
    // lose health.
    GameObject& bystander = Standing("3Enemy", {1.5f, 0});
    Frame();
    BulletBehavior& bullet = Fire<BulletBehavior>("Bullet1_Level1", {0, 0}, target);
    Kill(target);
    Frames(3);
    // The bullet counts as having hit although nobody was hurt, and the impact effect still
    // appears at the aim point.
    EXPECT_EQ(bullet.hit, 1);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    GameObject* impact = GameObject::Find("BulletImpact(Clone)");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->transform().position(), (Vec2{1.5f, 0}));
    EXPECT_FLOAT_EQ(Health(bystander), 160);
    RunFor(1);
    EXPECT_EQ(Active("BulletImpact"), 0u);  // back in the pool once its sparks are gone
}

TEST_F(Projectiles, AnAreaBulletHitsEveryoneAroundOnlyWhileItsTargetLives) {
    for (bool targetDies : {false, true}) {
        SCOPED_TRACE(targetDies);
        GameObject& target = Standing("3Enemy", {2, 0});
        // 0.5 units from the target, inside the blast. The rocket deals 120, so this enemy drops
        // from 160 to 40, or keeps all 160 when the target died first.
        GameObject& beside = Standing("3Enemy", {2.4f, 0.3f});
        Frame();
        BulletArea& rocket = Fire<BulletArea>("Bullet10_level1", {0, 0}, target);
        if (targetDies) Kill(target);
        RunFor(0.4);
        EXPECT_FALSE(rocket.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(Health(beside), targetDies ? 160 : 40);
        for (GameObject* e : GameObject::FindGameObjectsWithTag("Enemy")) Pool::Current().Release(*e);
        Frame();
    }
}

TEST_F(Projectiles, AShellBlastsItsTriggerUnlessAnEnemyLeftItLastAndAShellKillPays) {
    // Both turns fire the same shell at the same group. In the second, one enemy is moved out of
    // the shell's trigger in mid-flight, which sets isEnemiesDie and cancels the damage for
    // everyone, though the explosion still appears.
    for (bool oneLeaves : {false, true}) {
        SCOPED_TRACE(oneLeaves);
        GameObject& target = Standing("1Enemy", {3, 0});
        GameObject& beside = Standing("3Enemy", {3.3f, 0.3f});
        GameObject& passer = Standing("8Enemy", {3, -0.4f});  // survives the blast
        Frame();
        SetHealth(target, 20);
        int money = gm->MONEY();
        ObjectRef targetRef(target);
        // Fired on the spot, the shell rises and falls back onto the group.
        BulletParabol& shell = Fire<BulletParabol>("Bullet7Canon_level1", {3, 0}, target);
        Frames(6);
        EXPECT_FALSE(shell.isEnemiesDie);
        if (oneLeaves) Put(passer, {9, 0});
        // 22 frames after firing, about 0.37 s of a 0.4 s flight. Four more carry the shell past
        // its landing at frame 24.
        Frames(16);  // still in the air
        EXPECT_EQ(shell.isEnemiesDie, oneLeaves);
        Frames(4);
        EXPECT_NEAR(shell.elapse_time, 0.4f, 1.0f / 60);
        EXPECT_FALSE(shell.gameObject().activeSelf());
        EXPECT_EQ(CountNamed("ShellExplosion(Clone)"), 1u);
        EXPECT_EQ(targetRef.Alive(), oneLeaves);
        // The shell deals 50: the neighbour goes from 160 to 110, and the target with 20 health
        // dies and pays 10.
        EXPECT_FLOAT_EQ(Health(beside), oneLeaves ? 160 : 110);
        EXPECT_EQ(gm->MONEY() - money, oneLeaves ? 0 : 10);
        for (GameObject* e : GameObject::FindGameObjectsWithTag("Enemy")) Pool::Current().Release(*e);
        // Gives the explosion time to pass, since the next turn again expects exactly one.
        RunFor(1);
    }
}

// The flag is seen through its effect: the enemy is gone by the end of its kill frame, and only a
// marked one leaves its two children behind.
TEST_F(Projectiles, OnlyTheBulletsAndTheShellMarkASplittingEnemyToSplit) {
    struct Case { const char* dealer; std::size_t children; };
    for (Case c : {Case{"straight", 2}, Case{"area", 2}, Case{"shell", 2}, Case{"beam", 0}}) {
        SCOPED_TRACE(c.dealer);
        GameObject& enemy = Standing("9Enemy", {1.5f, 0});
        Frame();
        SetHealth(enemy, 1);
        ObjectRef ref(enemy);
        std::string dealer = c.dealer;
        if (dealer == "straight") Fire<BulletBehavior>("Bullet1_Level1", {0, 0}, enemy);
        if (dealer == "area") Fire<BulletArea>("Bullet10_level1", {0, 0}, enemy);
        if (dealer == "shell") Fire<BulletParabol>("Bullet7Canon_level1", {0, 0}, enemy);
        if (dealer == "beam") {
            // The beam is assembled by hand instead of being spawned from a template, so its
            // damage is set here; 5 is more than enough for an enemy with 1 health.
            GameObject& beam = scene->CreateObject("Beam");
            beam.AddComponent<SpriteRenderer>("bullets/beam", Vec2{2, 0.3f});
            BulletElectric& electric = beam.AddComponent<BulletElectric>();
            electric.damage = 5;
            electric.Aim(enemy, {0, 0}, {1.5f, 0});
        }
        // The dealers need different times to kill, so the loop stops at the first frame without
        // the enemy. The cap of 60 frames turns a missing kill into a failed assertion instead of
        // an endless loop.
        int steps = 0;
        while (ref.Alive() && steps++ < 60) Frame();
        ASSERT_FALSE(ref.Alive());
        EXPECT_EQ(CountNamed("9MiniEnemy(Clone)"), c.children);
        RunFor(0.5);  // the children of a split walk off; let everything settle
        for (GameObject* e : GameObject::FindGameObjectsWithTag("Enemy")) Pool::Current().Release(*e);
        Frame();
    }
}

TEST_F(Projectiles, AnAreaKillBesideASplittingTargetCountsOnceAndLeavesTheTargetWhole) {
    GameObject& target = Standing("9Enemy", {2, 0});
    GameObject& beside = Standing("3Enemy", {2.4f, 0.3f});
    Frame();
    // Enough health to survive the 120 damage and end at 880, so the flag can still be read from
    // the target after the blast has killed its neighbour.
    SetHealth(target, 1000);
    SetHealth(beside, 1);
    // Both counters are read before the shot and compared as differences, so earlier kills don't
    // matter.
    int all = ProfileStore::ReadInt("CountAllEnemiesIsKilled"), kills = gm->KillInLevel();
    ObjectRef besideRef(beside);
    Fire<BulletArea>("Bullet10_level1", {0, 0}, target);
    RunFor(0.4);
    EXPECT_FALSE(besideRef.Alive());
    EXPECT_FLOAT_EQ(Health(target), 880);
    EXPECT_EQ(target.GetComponent<OnDesTroyOtoBoom>()->Killed, 0);
    EXPECT_EQ(ProfileStore::ReadInt("CountAllEnemiesIsKilled") - all, 1);
    EXPECT_EQ(gm->KillInLevel() - kills, 1);
}

TEST_F(Projectiles, APooledProjectileStartsEveryLifeAfresh) {
    GameObject& first = Standing("3Enemy", {1.5f, 0});
    GameObject& second = Standing("3Enemy", {-2, 1});
    Frame();
    BulletBehavior& bullet = Fire<BulletBehavior>("Bullet1_Level1", {0, 0}, first);
    Frames(3);  // arrived
    ASSERT_FALSE(bullet.gameObject().activeSelf());
    ASSERT_EQ(bullet.hit, 1);
    // Four frames of the first life's timer have run by now; it would go off during the second
    // flight if it were still counting.
    Frames(1);
    // Reused, with a flight (0.08 s) that outlasts the first life's 0.1 s timer: that timer must
    // not cut the second life short.
    BulletBehavior& again = Fire<BulletBehavior>("Bullet1_Level1", {0, 0}, second);
    // The pool must hand back the very same object, or the checks below would say nothing about
    // reuse.
    ASSERT_EQ(&again, &bullet);
    // The distance is about 2.24 units, so the speed comes to roughly 28 units per second. The
    // flight takes just under five frames, and the seven run below cover it.
    again.speed = Vec2::Distance({0, 0}, {-2, 1}) / 0.08f;
    Frames(1);
    EXPECT_EQ(again.hit, 0);
    Frames(6);
    EXPECT_EQ(again.hit, 1);
    // One hit of 8 from 160: the first life's bullet struck the other enemy.
    EXPECT_FLOAT_EQ(Health(second), 152);

    GameObject& third = Standing("8Enemy", {4, 0});
    Frame();
    BulletParabol& shell = Fire<BulletParabol>("Bullet7Canon_level1", {3, 0}, third);
    // Longer than the 0.4 s flight, so the shell has landed and is back in the pool before the
    // next shot.
    RunFor(0.5);
    BulletParabol& shellAgain = Fire<BulletParabol>("Bullet7Canon_level1", {0, 0}, second);
    ASSERT_EQ(&shellAgain, &shell);
    Frame();
    // A single frame of flight time, so the clock restarted at zero instead of running on from the
    // first life.
    EXPECT_NEAR(shellAgain.elapse_time, 1.0f / 60, 1e-4f);
    EXPECT_FALSE(shellAgain.isEnemiesDie);
    // Horizontal speed is worked out anew for the new target: from x = 0 to x = -2 in 0.4 s gives
    // -5.
    EXPECT_FLOAT_EQ(shellAgain.vx, -2 / 0.4f);
    EXPECT_TRUE(shellAgain.enemiesInRange.empty());  // the first life's enemies are forgotten
}

}  // namespace
}  // namespace holdout::testing
