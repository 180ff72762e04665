/*
 * Drives hits and kill sequences against enemies spawned from templates and compares what they
 * leave behind: money, score, stored counters, effect objects, split children and warnings. A hit
 * lowers health and, once none is left, runs the steps that belong to the dealer. The enemy is out
 * of play at once, but its object stays until the frame ends, so tests step a frame before they
 * look at the outcome. Where a test kills repeatedly, it compares counters as differences.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyDestructionDelegate.h"
#include "enemies/HealthBar.h"
#include "enemies/KillSequence.h"
#include "enemies/LevelFixture.h"
#include "enemies/OnDesTroyOtoBoom.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/TextRenderer.h"
#include "towers/EnemyRangeList.h"

namespace holdout::testing {
namespace {

struct Kills : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel(1, 1);
    }
    GameObject& Walking(const char* kind) {
        GameObject& enemy = SpawnEnemyOn(kind, Path({{0, 0}, {10, 0}, {10, -10}}));
        // The enemy is created away from its path, at x = -30. These frames let it start walking,
        // so that a hit finds it on the path.
        Frames(3);
        return enemy;
    }
    GameObject& PooledWalking(const char* kind) {
        // Spawn is used here where Walking goes through Instantiate, so the kill hands the object
        // back to the pool. The path is set before the first frame, as the enemy needs it to walk.
        GameObject* enemy = Pool::Current().Spawn(kind, {-30, 0});
        enemy->GetComponent<MoveEnemy>()->waypoints = Path({{0, 0}, {10, 0}, {10, -10}});
        Frames(3);
        return *enemy;
    }
    static int Stored(const char* key) { return ProfileStore::ReadInt(key); }
};

TEST_F(Kills, ABulletKillPaysCountsAndLeavesItsEffects) {
    GameObject& enemy = Walking("3Enemy");
    ObjectRef ref(enemy);
    int money = gm->MONEY();
    EXPECT_FALSE(HitEnemy(enemy, 150, 0.8f, KillSteps::Bullet()));  // 160 health: 10 left
    EXPECT_FLOAT_EQ(HealthBar::Of(enemy)->currentHealth, 10);
    // The third argument of the hit ends up as the time the health bar stays shown. No frame has
    // run since, so it is still the full 0.8.
    EXPECT_FLOAT_EQ(enemy.GetComponent<MoveEnemy>()->timeUnhideHealth, 0.8f);
    EXPECT_TRUE(HitEnemy(enemy, 10, 0.8f, KillSteps::Bullet()));
    EXPECT_TRUE(ref.Alive());  // released now, gone at the end of the frame
    Frame();
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(gm->MONEY(), money + 20);
    EXPECT_EQ(gm->Score(), 25);
    EXPECT_EQ(gm->KillInLevel(), 1);
    EXPECT_EQ(Stored("CountAllEnemiesIsKilled"), 1);
    EXPECT_EQ(CountNamed("EnemyDestroy(Clone)"), 1u);
    EXPECT_EQ(CountNamed("MONEYBonus(Clone)"), 1u);
}

TEST_F(Kills, TheMoneyPopupShowsTheEnemysValueRisingAndFading) {
    GameObject& enemy = Walking("6Enemy");
    // Read before the hit, because the enemy is gone after the next frame. It is the height from
    // which the popup's rise is measured.
    Vec2 at = enemy.transform().position();
    HitEnemy(enemy, 1000, 0.8f, KillSteps::Bullet());
    Frame();
    GameObject* popup = GameObject::Find("MONEYBonus(Clone)");
    ASSERT_NE(popup, nullptr);
    ObjectRef ref(popup);
    auto* text = popup->GetComponentInChildren<TextRenderer>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "+30");
    RunFor(0.2);
    // At 3.5 units a second the popup climbs 0.7 in 0.2 s. The tolerance of 0.07 equals 0.02 s of
    // climbing, which leaves room for frame timing.
    EXPECT_NEAR(popup->transform().position().y - at.y, 3.5f * 0.2f, 0.07f);
    EXPECT_LT(text->color.a, 0.5f);
    RunFor(0.2);
    EXPECT_FALSE(ref.Alive());  // gone 0.3 s after it appeared
}

TEST_F(Kills, NegativeDamageDoesNotHeal) {
    GameObject& enemy = Walking("1Enemy");
    EXPECT_FALSE(HitEnemy(enemy, -50, std::nullopt, KillSteps::Bullet()));
    EXPECT_FLOAT_EQ(HealthBar::Of(enemy)->currentHealth, 60);
    // The hit carried no time for the health bar, so the timer keeps its starting value.
    EXPECT_FLOAT_EQ(enemy.GetComponent<MoveEnemy>()->timeUnhideHealth, 0);
}

TEST_F(Kills, EachDealerRunsItsOwnSteps) {
    struct Case { const char* kind; KillSteps steps; int golems, mystics, money, levelKills, allKills; };
    // Money and the stored total go up in each of these cases, but other steps depend on the
    // dealer. Aura counts the mystic and the total yet leaves the level's own count alone, and
    // Beam on an 8Enemy skips the golem counter that Bullet raises for the same kind.
    for (Case c : {Case{"8Enemy", KillSteps::Bullet(), 1, 0, 80, 1, 1}, Case{"7Enemy", KillSteps::Aura(), 0, 1, 35, 0, 1},
                   Case{"8Enemy", KillSteps::Beam(), 0, 0, 80, 1, 1}, Case{"7Enemy", KillSteps::Shell(), 0, 1, 35, 1, 1},
                   Case{"1Enemy", KillSteps::Strike(), 0, 0, 10, 1, 1}}) {
        SCOPED_TRACE(c.kind);
        int golems = Stored("KillGolem"), mystics = Stored("KillMystic"), all = Stored("CountAllEnemiesIsKilled");
        int money = gm->MONEY(), kills = gm->KillInLevel();
        GameObject& enemy = Walking(c.kind);
        RunKillSequence(enemy, c.steps);
        Frame();
        EXPECT_EQ(Stored("KillGolem") - golems, c.golems);
        EXPECT_EQ(Stored("KillMystic") - mystics, c.mystics);
        EXPECT_EQ(gm->MONEY() - money, c.money);
        EXPECT_EQ(gm->KillInLevel() - kills, c.levelKills);
        EXPECT_EQ(Stored("CountAllEnemiesIsKilled") - all, c.allKills);
    }
}

// A pooled enemy is only released by its kill, not destroyed: a second bullet landing in the same
// frame must find it out of play all the same.
TEST_F(Kills, TwoKillingHitsInOneFrameCountOnce) {
    std::vector<std::string> warnings;
    int sink = Log::AddSink([&](const LogLine& line) {
        // Anything but an Info line is collected, so the repeated hits must not only pay nothing
        // but also pass without a warning.
        if (line.level != LogLevel::Info) warnings.push_back(line.text);
    });
    for (bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "pooled" : "instantiated");
        int money = gm->MONEY(), kills = gm->KillInLevel(), all = Stored("CountAllEnemiesIsKilled");
        GameObject& enemy = pooled ? PooledWalking("1Enemy") : Walking("1Enemy");
        ObjectRef ref(enemy);
        EXPECT_TRUE(HitEnemy(enemy, 100, 0.8f, KillSteps::Bullet()));
        // Already false here, before the frame has ended, although the object itself is still
        // there to be passed to the calls below.
        EXPECT_FALSE(StillExists(ref));
        EXPECT_FALSE(HitEnemy(enemy, 100, 0.8f, KillSteps::Bullet()));
        // Goes straight to the sequence without HitEnemy, so the sequence itself has to turn away
        // an enemy that was already released. Otherwise the money would rise by 20 instead of 10.
        RunKillSequence(enemy, KillSteps::Bullet());
        Frame();
        EXPECT_EQ(gm->MONEY() - money, 10);
        EXPECT_EQ(gm->KillInLevel() - kills, 1);
        EXPECT_EQ(Stored("CountAllEnemiesIsKilled") - all, 1);
    }
    Log::RemoveSink(sink);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(Kills, TheDestructionNotificationNamesTheEnemy) {
    GameObject& enemy = Walking("2Enemy");
    std::vector<std::string> gone;
    // The name is copied inside the callback, since the enemy no longer exists when the list is
    // compared.
    enemy.GetComponent<EnemyDestructionDelegate>()->enemyDelegate.Add([&](GameObject& e) { gone.push_back(e.name()); });
    HitEnemy(enemy, 1000, 0.8f, KillSteps::Bullet());
    Frame();
    EXPECT_EQ(gone, std::vector<std::string>{"2Enemy(Clone)"});
}

TEST_F(Kills, AKilledSplitterLeavesTwoChildrenWalkingOnFromWhereItDied) {
    GameObject& parent = SpawnEnemyOn("9Enemy", Path({{0, 0}, {2, 0}, {2, -10}}));
    RunFor(2);  // past the first turn, on the way down
    MoveEnemy& walker = *parent.GetComponent<MoveEnemy>();
    // The index is that of the waypoint where the current segment starts: 1 means the walk from
    // (2, 0) down to (2, -10).
    ASSERT_EQ(walker.currentWaypoint, 1);
    walker.speed = 0;  // stays where it is hit until it is destroyed at the end of the frame
    Vec2 diedAt = parent.transform().position();
    HitEnemy(parent, 1000, 0.8f, KillSteps::Bullet());
    Frame();
    std::vector<GameObject*> children;
    for (const auto& o : scene->objects())
        if (o->name() == "9MiniEnemy(Clone)") children.push_back(o.get());
    ASSERT_EQ(children.size(), 2u);
    // The children have not taken a step yet, so their position equals the place of death exactly.
    // They take over the parent's segment and face 2, straight down, instead of starting again at
    // the first waypoint.
    for (GameObject* child : children) {
        MoveEnemy& walker = *child->GetComponent<MoveEnemy>();
        EXPECT_EQ(child->transform().position(), diedAt);
        EXPECT_EQ(walker.currentWaypoint, 1);
        EXPECT_EQ(ShownDirection(*child), 2);
    }
    Frame();
    for (GameObject* child : children) {
        Vec2 p = child->transform().position();
        EXPECT_NEAR(p.x, diedAt.x, 1e-5);
        EXPECT_LT(p.y, diedAt.y);  // on down the path, not back to a waypoint
        // One frame's step is less than 0.1, so this bound also catches a child that jumps ahead
        // to the next waypoint.
        EXPECT_GT(p.y, diedAt.y - 0.1f);
    }
}

TEST_F(Kills, OnlyAKillThatMarksItSplitsTheSplitter) {
    GameObject& beamed = Walking("9Enemy");
    // Beam and Strike kill the enemy just as Bullet does in the test above, but neither of their
    // step sets leads to children.
    HitEnemy(beamed, 1000, std::nullopt, KillSteps::Beam());
    GameObject& struck = Walking("9Enemy");
    HitEnemy(struck, 1000, 0.8f, KillSteps::Strike());
    Frame();
    EXPECT_EQ(CountNamed("9MiniEnemy(Clone)"), 0u);
}

TEST_F(Kills, NothingIsLeftBehindInASceneThatIsGoing) {
    GameObject& enemy = Walking("9Enemy");
    // The mark is set by hand so that destroying the enemy would normally split it. Emptying the
    // scene destroys it too, and children added at that moment would remain as leftovers in the
    // object count.
    enemy.GetComponent<OnDesTroyOtoBoom>()->Killed = 1;
    scene->DestroyAll();
    EXPECT_EQ(scene->objectCount(), 0u);
}

}  // namespace
}  // namespace holdout::testing
