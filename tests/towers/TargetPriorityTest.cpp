#include <gtest/gtest.h>

#include "towers/BulletBehavior.h"
#include "towers/ShootEnemies.h"
#include "towers/TargetPriority.h"
#include "towers/TowerData.h"
#include "towers/TowerFixture.h"

namespace holdout::testing {
namespace {

struct Priorities : TowerFixture {
    // An enemy standing on `at` with `pathLeft` world units of its path still to walk.
    GameObject& Waiting(Vec2 at, float pathLeft, float health) {
        GameObject& enemy = SpawnEnemyOn("1Enemy", Path({at, at + Vec2{pathLeft, 0}}));
        enemy.GetComponent<MoveEnemy>()->speed = 0;
        SetHealth(enemy, health);
        return enemy;
    }
    ShootEnemies& Machine() { return *Spawn("Tower1_Machine").GetComponent<ShootEnemies>(); }
    // The enemy the first bullet the tower fires is meant for.
    GameObject* FirstShotAt() {
        for (int frame = 0; frame < 100; ++frame) {
            Frame();
            if (GameObject* shot = GameObject::Find("Bullet1_Level1(Clone)"))
                return shot->GetComponent<BulletBehavior>()->target.Get();
        }
        return nullptr;
    }
};

TEST(TargetPriorityNames, EachNameReadsBackAndNothingElseReads) {
    for (TargetPriority p : {TargetPriority::Nearest, TargetPriority::First, TargetPriority::Last, TargetPriority::Strongest})
        EXPECT_EQ(ParseTargetPriority(TargetPriorityName(p)), p) << TargetPriorityName(p);
    EXPECT_EQ(TargetPriorityName(TargetPriority::First), "first");
    for (const char* bad : {"", "First", "nearest ", "weakest"}) EXPECT_FALSE(ParseTargetPriority(bad)) << bad;
    EXPECT_EQ(NextTargetPriority(TargetPriority::Strongest), TargetPriority::Nearest);
}

// Four enemies in range of a tower at the origin, each best under one priority:
//   near: nearest the tower   ahead: least path left   behind: most path left   tough: most health
TEST_F(Priorities, EachPriorityShootsItsEnemyAmongThoseInRange) {
    struct Case { TargetPriority priority; const char* expected; };
    for (Case c : {Case{TargetPriority::Nearest, "near"}, Case{TargetPriority::First, "ahead"},
                   Case{TargetPriority::Last, "behind"}, Case{TargetPriority::Strongest, "tough"}}) {
        SCOPED_TRACE(TargetPriorityName(c.priority));
        GameObject& near = Waiting({0.3f, 0}, 20, 40);
        GameObject& ahead = Waiting({1.5f, 0}, 4, 30);
        GameObject& behind = Waiting({-1.2f, 0.5f}, 35, 20);
        GameObject& tough = Waiting({0, -1.4f}, 15, 95);
        Waiting({9, 0}, 1, 500);  // out of range: closest to the goal and strongest of all
        ShootEnemies& tower = Machine();
        tower.priority = c.priority;
        GameObject* shotAt = FirstShotAt();
        const char* got = shotAt == &near ? "near" : shotAt == &ahead ? "ahead" : shotAt == &behind ? "behind"
                        : shotAt == &tough ? "tough" : "none";
        EXPECT_STREQ(got, c.expected);
        Pool::Current().Release(tower.gameObject());
        for (const auto& o : scene->objects())
            if (o->CompareTag("Enemy")) Pool::Current().Release(*o);
        Frames(20);
    }
}

// Every path here ends at x = 11 (the third at 11.25): the path left is 11 - x.
TEST_F(Priorities, FirstFollowsTheLeaderWhereNearestKeepsItsTarget) {
    GameObject& leader = Waiting({0.5f, 0}, 10.5f, 40);
    GameObject& chaser = Waiting({-1, 0}, 12, 40);
    ShootEnemies& first = Machine();
    first.priority = TargetPriority::First;
    ShootEnemies& nearest = Machine();
    Frames(2);
    ASSERT_EQ(first.target.Get(), &leader);
    ASSERT_EQ(nearest.target.Get(), &leader);
    Put(leader, {-1.5f, 0});  // 12.5 left, and farther from the towers than the chaser
    Put(chaser, {1.25f, 0});  // 9.75 left
    Frames(2);
    EXPECT_EQ(first.target.Get(), &chaser);
    EXPECT_EQ(nearest.target.Get(), &leader);
    GameObject& level = Waiting({1.5f, 0.5f}, 9.75f, 40);  // as far along, but entered later
    Frames(2);
    EXPECT_EQ(first.target.Get(), &chaser);
    (void)level;
}

TEST_F(Priorities, ThePriorityLastsThroughUpgradesAndARebuiltTowerStartsAtNearest) {
    ShootEnemies& tower = Machine();
    Frame();
    tower.priority = TargetPriority::Strongest;
    tower.gameObject().GetComponent<TowerData>()->increaseLevel();
    Frames(2);
    EXPECT_EQ(tower.priority, TargetPriority::Strongest);
    Pool::Current().Release(tower.gameObject());  // sold
    Frame();
    ShootEnemies& again = Machine();
    ASSERT_EQ(&again, &tower);
    EXPECT_EQ(again.priority, TargetPriority::Nearest);
}

}  // namespace
}  // namespace holdout::testing
