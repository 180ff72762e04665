/*
 * Runs enemies along short hand-made paths and checks what walking does to position, shown
 * direction, depth, health bar and level state. Progress is kept in `currentWaypoint`, the index
 * at which the current segment starts. Reaching a waypoint advances it, while reaching the last
 * one costs the level health and removes the enemy. Several tests raise the speed or shorten the
 * path so that an arrival falls into a known frame or a short run.
 */
#include <gtest/gtest.h>

#include "enemies/HealthBar.h"
#include "enemies/KillSequence.h"
#include "enemies/LevelFixture.h"
#include "enemies/MoveEnemy.h"
#include "platform/render/SpriteRenderer.h"

namespace holdout::testing {
namespace {

using Enemies = LevelFixture;

TEST_F(Enemies, FaceEachOfTheEightDirectionsOfTheirPath) {
    StartLevel(1, 1);
    // Right, down-right, down, down-left, left, up-left, up, up-right.
    GameObject& enemy = SpawnEnemyOn("1Enemy", Path({{0, 0}, {1, 0}, {2, -1}, {2, -2}, {1, -3}, {0, -3}, {-1, -2}, {-1, -1}, {0, 0}}));
    MoveEnemy& walker = *enemy.GetComponent<MoveEnemy>();
    walker.speed = 100;  // one waypoint a frame: every step overshoots and stops on the waypoint
    // Each segment turns one step clockwise from the one before, so the direction index equals the
    // segment number. The first frame already finishes segment 0, and the loop stops at 7, the
    // last segment before the goal.
    for (int segment = 1; segment < 8; ++segment) {
        Frame();
        EXPECT_EQ(walker.currentWaypoint, segment);
        EXPECT_EQ(ShownDirection(enemy), segment) << "segment " << segment;
        EXPECT_EQ(walker.lastStype, segment);
    }
}

TEST_F(Enemies, FaceTheirFirstSegmentFromTheStart) {
    StartLevel(1, 1);
    // There is no turn on this path, so the direction has to be set when the walk begins. Left is
    // index 4.
    GameObject& enemy = SpawnEnemyOn("5Enemy", Path({{0, 0}, {-5, 0}}));
    Frame();
    EXPECT_EQ(ShownDirection(enemy), 4);
}

TEST_F(Enemies, AnOvershootingStepStopsOnTheWaypointAndTurnsInTheSameFrame) {
    StartLevel(1, 1);
    GameObject& enemy = SpawnEnemyOn("1Enemy", Path({{0, 0}, {1, 0}, {1, -5}}));
    MoveEnemy& walker = *enemy.GetComponent<MoveEnemy>();
    walker.speed = 1.5f / static_cast<float>(kDt);  // 1.5 units a frame against a first segment of 1
    Frame();
    // The 0.5 units left over from the step are dropped and not carried into the next segment,
    // which is why the full 5 units remain to the goal.
    EXPECT_EQ(enemy.transform().position(), (Vec2{1, 0}));
    EXPECT_EQ(walker.currentWaypoint, 1);
    EXPECT_EQ(ShownDirection(enemy), 2);  // straight down
    EXPECT_FLOAT_EQ(walker.distanceToGoal(), 5);
}

TEST_F(Enemies, OnATwoWaypointPathTheFirstArrivalIsTheGoal) {
    StartLevel(1, 1, 10);
    GameObject& enemy = SpawnEnemyOn("2Enemy", Path({{0, 0}, {0.5f, 0}}));
    ObjectRef ref(enemy);
    // The way takes 0.5 / 2.2, about 0.23 s, so 0.3 s is enough to arrive but short enough that
    // the effects created on arrival are still there to be counted.
    RunFor(0.3);  // 0.5 units at 2.2 units a second
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(gm->Health(), 9);
    // Released at the goal it is destroyed like a killed one: its death effect plays, then goes.
    EXPECT_EQ(CountNamed("EnemyDestroy(Clone)"), 1u);
    EXPECT_EQ(CountNamed("MONEYBonus(Clone)"), 1u);
    RunFor(1);
    EXPECT_EQ(CountNamed("EnemyDestroy(Clone)"), 0u);
    EXPECT_EQ(CountNamed("MONEYBonus(Clone)"), 0u);
}

TEST_F(Enemies, TheGoalCostsOneOrThreeAndVibratesOnlyWhenAsked) {
    struct Case { const char* kind; int vibrate; int cost; int vibrations; };
    // Of these four kinds only 9Enemy costs three; the small one it splits into costs one. The
    // vibration follows the stored setting: 1 gives one vibration per arrival, 0 gives none.
    for (Case c : {Case{"1Enemy", 1, 1, 1}, Case{"9Enemy", 0, 3, 0}, Case{"9MiniEnemy", 1, 1, 1}, Case{"8Enemy", 0, 1, 0}}) {
        SCOPED_TRACE(c.kind);
        // The level is started once and shared by the cases, so its health runs down from 20 to 14
        // over them. That is why each case compares with the value read just before it.
        if (!gm) StartLevel(1, 1, 20);
        ProfileStore::WriteInt("Vibrate", c.vibrate);
        int before = gm->Health();
        int buzzes = device->vibrations();
        GameObject& enemy = SpawnEnemyOn(c.kind, Path({{0, 0}, {0.2f, 0}}));
        ObjectRef ref(enemy);
        RunFor(1);
        EXPECT_FALSE(ref.Alive());
        EXPECT_EQ(before - gm->Health(), c.cost);
        EXPECT_EQ(device->vibrations() - buzzes, c.vibrations);
        EXPECT_EQ(CountNamed("9MiniEnemy(Clone)"), 0u);  // not killed, so no split
    }
}

// The results list every enemy that reached the goal with the wave it came in, and no other.
TEST_F(Enemies, EachArrivalAtTheGoalIsListedWithItsWave) {
    StartLevel(1, 1, 20);
    SpawnEnemyOn("1Enemy", Path({{0, 0}, {0.2f, 0}}));
    GameObject& killed = SpawnEnemyOn("3Enemy", Path({{0, 2}, {0.2f, 2}}));
    // Killed before it has walked at all, so it must neither appear in the list nor cost health.
    RunKillSequence(killed, KillSteps::Bullet());
    RunFor(1);
    gm->SetWave(2);
    SpawnEnemyOn("9Enemy", Path({{0, 0}, {0.2f, 0}}));
    SpawnEnemyOn("1Enemy", Path({{0, 1}, {0.1f, 1}}));
    RunFor(1);
    std::vector<std::pair<int, std::string>> leaks;
    for (const Leak& leak : gm->results.leaks()) leaks.emplace_back(leak.wave, leak.enemy);
    // The wave is 0 until SetWave(2) is called. The listed names are those of the templates,
    // without the "(Clone)" that the objects carry.
    EXPECT_EQ(leaks, (std::vector<std::pair<int, std::string>>{{0, "1Enemy"}, {2, "1Enemy"}, {2, "9Enemy"}}));
    EXPECT_EQ(gm->Health(), 20 - 1 - 1 - 3);
}

TEST_F(Enemies, FreezeOnceTheLevelIsOver) {
    StartLevel(1, 1);
    GameObject& enemy = SpawnEnemyOn("1Enemy", Path({{0, 0}, {10, 0}}));
    RunFor(0.5);
    Vec2 at = enemy.transform().position();
    EXPECT_GT(at.x, 0);
    // Setting the flag alone has to stop the walk. The positions are compared exactly, so even a
    // single further step would fail.
    gm->gameOver = true;
    RunFor(0.5);
    EXPECT_EQ(enemy.transform().position(), at);
}

TEST_F(Enemies, DrawInFrontOfTheWaypointTheyAreBelow) {
    StartLevel(1, 1);
    std::vector<Waypoint> path = Path({{0, 0}, {0, -4}});
    path[0].z = 1;
    GameObject& enemy = SpawnEnemyOn("1Enemy", path);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(enemy.transform().z(), -1);
    // Child 0 is the sprite that faces right, not the one shown on this downward path, yet it has
    // to receive the depth as well. Sprites are drawn by their own depth, so moving the enemy's
    // `z` alone would not be enough.
    EXPECT_FLOAT_EQ(enemy.transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>()->depth, -1);
}

TEST_F(Enemies, ShowTheirHealthBarForAWhileAfterAHit) {
    StartLevel(1, 1);
    GameObject& enemy = SpawnEnemyOn("3Enemy", Path({{0, 0}, {10, 0}}));
    Frame();
    // The lookup has to find the bar even though its object is inactive at this point.
    HealthBar& bar = *HealthBar::Of(enemy);
    GameObject& shown = bar.gameObject();
    EXPECT_FALSE(shown.activeSelf());
    // Health and display time are set by hand in place of a hit. A quarter of the maximum must
    // give the bar a horizontal scale of 0.25.
    bar.currentHealth = bar.maxHealth / 4;
    enemy.GetComponent<MoveEnemy>()->timeUnhideHealth = 0.5f;
    Frames(2);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_TRUE(enemy.transform().Find("HealthBarBackground")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(shown.transform().localScale().x, 0.25f);
    // Together with the two frames above this exceeds the 0.5 s of display time, so the bar must
    // be hidden again although the enemy is still hurt.
    RunFor(0.6);
    EXPECT_FALSE(shown.activeSelf());
}

}  // namespace
}  // namespace holdout::testing
