/*
 * Checks how a tower picks and keeps its target, turns its sprite towards it and times its shots.
 * Enemies entering the tower's range join a list in order of entry; the tower takes its target
 * from that list, shows the matching direction sprite and fires when its interval has run out. The
 * tests move or release enemies, step a few frames so that range and target catch up, and then
 * read the tower's public state. Towers come from the pool too, so a rebuilt one must have dropped
 * its old target and list.
 */
#include <gtest/gtest.h>

#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"
#include "towers/TowerFixture.h"

namespace holdout::testing {
namespace {

struct Targeting : TowerFixture {
    ShootEnemies& Tower(const std::string& name = "Tower1_Machine", Vec2 at = {}) {
        return *Spawn(name, at).GetComponent<ShootEnemies>();
    }
    // Index of the one direction sprite shown in the tower's first-level set, -1 for none.
    static int Shown(const ShootEnemies& tower, int set = 0) {
        // A second visible sprite turns the result into -2, and further ones leave it there. No
        // test expects that value, so two sprites shown at once fail the check.
        int shown = -1;
        for (std::size_t i = 0; i < tower.stype[static_cast<std::size_t>(set)].size(); ++i)
            if (tower.stype[static_cast<std::size_t>(set)][i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

// The enemies stand in range before the tower is built: they enter in the spawn frame, before
// the tower's first one, and must still count.
TEST_F(Targeting, AmongEqualDistancesTheFirstEnteredWins) {
    // Both enemies are 1 unit from the tower, so distance can't decide between them and the order
    // in the list does.
    GameObject& first = Standing("1Enemy", {-1, 0});
    GameObject& second = Standing("1Enemy", {1, 0});
    Frames(2);
    ShootEnemies& tower = Tower();
    Frames(2);
    ASSERT_EQ(tower.enemiesInRange.size(), 2u);
    EXPECT_EQ(tower.enemiesInRange.At(0), &first);
    EXPECT_EQ(tower.target.Get(), &first);
    (void)second;
}

TEST_F(Targeting, TheTargetIsKeptWhileANearerEnemyEntersUntilItLeaves) {
    ShootEnemies& tower = Tower();
    GameObject& far = Standing("1Enemy", {1.9f, 0});
    Frames(3);
    ASSERT_EQ(tower.target.Get(), &far);
    // At 0.5 units it is much nearer than the current target at 1.9, but it only becomes the
    // target once the other has left the range.
    GameObject& near = Standing("1Enemy", {0, 0.5f});
    Frames(3);
    EXPECT_EQ(tower.target.Get(), &far);
    Put(far, {8, 0});  // out of range
    Frames(2);
    EXPECT_EQ(tower.target.Get(), &near);
    Pool::Current().Release(near);  // killed
    Frames(2);
    EXPECT_FALSE(tower.target);
    EXPECT_TRUE(tower.enemiesInRange.empty());
}

TEST_F(Targeting, ATowerTakenBackFromThePoolForgetsItsOldTarget) {
    ShootEnemies& tower = Tower();
    GameObject& enemy = Standing("1Enemy", {-1, 0});
    Frames(2);
    ASSERT_EQ(tower.target.Get(), &enemy);
    Pool::Current().Release(tower.gameObject());  // sold
    Frame();
    ShootEnemies& again = Tower("Tower1_Machine", {12, 0});  // rebuilt far from the enemy
    // Without the same object coming back from the pool, an empty target would prove nothing.
    ASSERT_EQ(&again, &tower);
    Frames(2);
    EXPECT_FALSE(again.target);
    EXPECT_TRUE(again.enemiesInRange.empty());
}

TEST_F(Targeting, GameOverStopsTheShotsButNotTheAimOrTheTimer) {
    ShootEnemies& tower = Tower();
    GameObject& enemy = Standing("1Enemy", {-1, 0});
    Frames(2);  // in place before the level ends and freezes it
    gm->gameOver = true;
    RunFor(1);
    EXPECT_EQ(Active("Bullet1_Level1"), 0u);
    // The timer keeps restarting although nothing is fired: the last restart lies at most one
    // interval back, with 0.02 s allowed for the frame step.
    EXPECT_NEAR(tower.lastShotTime, Time::time(), tower.getFireRate + 0.02f);
    EXPECT_EQ(Shown(tower), 0);  // target to the left
    Put(enemy, {0, 1});
    Frames(2);
    EXPECT_EQ(Shown(tower), 6);  // straight up
    gm->gameOver = false;
    // Longer than the 0.3 s interval, so at least one shot falls due after play resumes.
    RunFor(0.4);
    EXPECT_GT(CountNamed("Bullet1_Level1(Clone)"), 0u);
}

TEST_F(Targeting, AimTurnsInFifteenDegreeStepsClockwiseFromTheLeft) {
    // The index is the clockwise angle from the left divided by 15 and rounded: straight up is 90
    // / 15 = 6, and {-1, 0.2} lies at about 11.3 degrees, 0.75 steps, which gives 1. Exactly left
    // gives 24, not 0.
    struct Case { Vec2 target; int index; };
    for (Case c : {Case{{-1, 0}, 24}, Case{{0, 1}, 6}, Case{{1, 0}, 12}, Case{{0, -1}, 18}, Case{{-1, 0.2f}, 1},
                   Case{{-1, -0.2f}, 23}, Case{{-1, 1}, 3}})
        EXPECT_EQ(ShootEnemies::AimIndex({0, 0}, c.target), c.index) << c.target.x << "," << c.target.y;

    ShootEnemies& tower = Tower();
    Frame();
    // 24 is a full turn and shows the same sprite as 0; -1 hides them all.
    tower.Rotation_gun(24);
    EXPECT_EQ(Shown(tower), 0);
    tower.Rotation_gun(7);
    EXPECT_EQ(Shown(tower), 7);
    tower.Rotation_gun(-1);
    EXPECT_EQ(Shown(tower), -1);
}

TEST_F(Targeting, AnUpgradedIdleTowerShowsItsNewLevelAtOnce) {
    ShootEnemies& tower = Tower();
    Frame();
    tower.Rotation_gun(-1);  // what the upgrade does first
    tower.gameObject().GetComponent<TowerData>()->increaseLevel();
    // No enemy is near, so the tower has to bring up the new level's sprite without a target to
    // aim at.
    Frame();
    EXPECT_EQ(Shown(tower, 1), 0);
    EXPECT_EQ(Shown(tower, 0), -1);
}

TEST_F(Targeting, TheCanonShellLeavesUnrotatedAndEveryOtherProjectileFacesItsTarget) {
    struct Case { const char* tower; const char* bullet; float rotation; };
    for (Case c : {Case{"Tower7_Canon", "Bullet7Canon_level1", 0}, Case{"Tower1_Machine", "Bullet1_Level1", 90},
                   Case{"Tower10_Mission", "Bullet10_level1", 90}}) {
        SCOPED_TRACE(c.tower);
        ShootEnemies& tower = Tower(c.tower, {0, 0});
        // Straight above the tower, so a projectile that faces its target is turned by 90 degrees
        // while the shell stays at 0.
        Standing("1Enemy", {0, 1.5f});
        GameObject* shot = nullptr;
        for (int frame = 0; frame < 200 && !shot; ++frame) {  // the first shot waits one interval
            Frame();
            shot = GameObject::Find(std::string(c.bullet) + "(Clone)");
        }
        ASSERT_NE(shot, nullptr);
        EXPECT_NEAR(shot->transform().rotation(), c.rotation, 1e-3f);
        // The tower goes first so that it can't fire again while the field is cleared for the next
        // case.
        Pool::Current().Release(tower.gameObject());
        for (const auto& o : scene->objects())
            if (o->CompareTag("Enemy")) Pool::Current().Release(*o);
        Frames(40);  // the shots land or fly off
    }
}

TEST_F(Targeting, TheIntervalIsTheFirstLevelsTimesTheTypesMultiplier) {
    struct Case { float key; float interval; };
    for (Case c : {Case{1, 0.3f}, Case{0.5f, 0.15f}, Case{0.75f, 0.225f}}) {
        // Written before the tower is built, so that its interval is worked out with this case's
        // multiplier: 0.3 s times 0.5 gives 0.15 s.
        ProfileStore::WriteFloat("Machine1Rate", c.key);
        ShootEnemies& tower = Tower();
        Frame();
        tower.gameObject().GetComponent<TowerData>()->increaseLevel();  // upgrades keep the interval
        Frame();
        EXPECT_FLOAT_EQ(tower.getFireRate, c.interval) << c.key;
    }
}

TEST_F(Targeting, ShotsLeaveOnceStrictlyMoreThanTheIntervalHasPassed) {
    ProfileStore::WriteFloat("Machine1Rate", 0.75f);  // 0.225 s: 13.5 frames, so every 14th frame
    ShootEnemies& tower = Tower();
    Standing("8Enemy", {-1, 0});
    std::vector<int> shots;  // frames of the shot decisions
    for (int frame = 0; frame < 80; ++frame) {
        // A changed lastShotTime marks the frame in which the tower decided to shoot, whatever the
        // bullet does afterwards.
        float last = tower.lastShotTime;
        Frame();
        if (tower.lastShotTime != last) shots.push_back(frame);
    }
    // Makes sure there are at least three gaps to compare; with too few shots the loop below would
    // pass without checking anything.
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 14) << i;
}

}  // namespace
}  // namespace holdout::testing
