#include <gtest/gtest.h>

#include "enemies/EnemyDestructionDelegate.h"
#include "enemies/LevelFixture.h"
#include "platform/physics/CircleCollider2D.h"
#include "towers/EnemyRangeList.h"
#include "towers/TowerData.h"
#include "towers/TowerTypes.h"

namespace holdout::testing {
namespace {

// A range trigger that only keeps its list, as every tower does.
class RangeProbe final : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override { list.Enter(other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { list.Exit(other.gameObject()); }
    EnemyRangeList list;
};

struct Range : LevelFixture {
    RangeProbe* probe = nullptr;
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel(1, 1);
        GameObject& tower = scene->CreateObject("Probe");
        tower.AddComponent<CircleCollider2D>(1.0f).SetTrigger(true);
        probe = &tower.AddComponent<RangeProbe>();
    }
};

TEST_F(Range, EnemiesAreKeptInOrderOfEntryAndLeaveOnExitOrDestruction) {
    GameObject& first = SpawnEnemyOn("1Enemy", Path({{-3, 0}, {3, 0}}));
    Frames(20);
    GameObject& second = SpawnEnemyOn("1Enemy", Path({{-3, 0}, {3, 0}}));
    GameObject& bystander = scene->CreateObject("Rock");
    bystander.AddComponent<CircleCollider2D>(0.2f);
    RunFor(1.6);  // both inside now
    ASSERT_EQ(probe->list.size(), 2u);
    EXPECT_EQ(probe->list.At(0), &first);
    EXPECT_EQ(probe->list.At(1), &second);

    Pool::Current().Release(first);  // killed: gone at the end of the frame
    EXPECT_EQ(probe->list.At(0), nullptr);  // already on its way out
    Frame();
    ASSERT_EQ(probe->list.size(), 1u);
    EXPECT_EQ(probe->list.At(0), &second);

    RunFor(4);  // the second walks out of range
    EXPECT_TRUE(probe->list.empty());
}

TEST_F(Range, AListGoneBeforeItsEnemiesIsNeverCalledBack) {
    GameObject& enemy = SpawnEnemyOn("1Enemy", Path({{0, 0}, {0.5f, 0}}));
    Frames(2);
    ASSERT_EQ(probe->list.size(), 1u);
    const Event<GameObject&>& notifier = enemy.GetComponent<EnemyDestructionDelegate>()->enemyDelegate;
    ASSERT_FALSE(notifier.Empty());
    Destroy(probe->gameObject());  // the list goes first; the enemy's notifier must not call it
    Frame();
    EXPECT_TRUE(notifier.Empty()) << "the list took its handler with it";
    Pool::Current().Release(enemy);
    Frame();
}

// Enemies leave from anywhere in the list; the others keep their order of entry, a returning one
// comes last, and a destruction right after exits drops only the destroyed one. The exit of an
// enemy not listed leaves its later entry alone; one listed twice leaves one listing per exit.
TEST_F(Range, ExitsFromAnywhereKeepTheOthersInOrderOfEntry) {
    EnemyRangeList list;
    std::vector<GameObject*> enemies;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        GameObject& enemy = scene->CreateObject(name);
        enemy.SetTag("Enemy");
        enemy.AddComponent<EnemyDestructionDelegate>();
        list.Enter(enemy);
        enemies.push_back(&enemy);
    }
    auto listed = [&list] {
        std::string names;
        for (std::size_t i = 0; i < list.size(); ++i) names += list.At(i) ? list.At(i)->name() : "-";
        return names;
    };
    enum Op { kExit, kEnter, kDestroy };
    struct Step {
        Op op;
        int enemy;
        const char* after;  // null: not read after this step
    } const steps[] = {
        {kExit, 1, nullptr}, {kExit, 3, "ACE"}, {kEnter, 1, "ACEB"}, {kExit, 0, nullptr},
        {kExit, 4, nullptr}, {kEnter, 0, nullptr}, {kDestroy, 2, "BA"}, {kExit, 3, "BA"},
        {kExit, 3, nullptr}, {kEnter, 3, "BAD"}, {kEnter, 3, nullptr}, {kExit, 3, "BAD"},
        {kEnter, 4, nullptr}, {kDestroy, 3, "BAE"},
    };
    for (const Step& step : steps) {
        GameObject& enemy = *enemies[static_cast<std::size_t>(step.enemy)];
        if (step.op == kExit) list.Exit(enemy);
        if (step.op == kEnter) list.Enter(enemy);
        if (step.op == kDestroy) {
            Destroy(enemy);
            Frame();
        }
        if (step.after) {
            EXPECT_EQ(listed(), step.after) << "after step on " << enemy.name();
        }
    }
}

TEST(TowerTypesTable, NumbersNameTheirTemplatesAndKeys) {
    ASSERT_EQ(TowerTypes().size(), 10u);
    EXPECT_EQ(TowerTypeOf(7)->templateName, "Tower7_Canon");
    EXPECT_EQ(TowerTypeOf(1)->starKey, "StarMachineTower");
    EXPECT_EQ(TowerTypeOf(10)->intervalKey, "Machine10Rate");
    EXPECT_EQ(TowerTypeOf(0), nullptr);
    EXPECT_EQ(TowerTypeOf(11), nullptr);
}

TEST_F(Range, TowerDataStartsAtItsFirstLevelOnEveryEnableAndShowsOnlyThatLevel) {
    GameObject& tower = scene->CreateObject("Tower");
    tower.SetActive(false);
    for (const char* name : {"L1", "L2", "L3"}) scene->CreateObject(name, &tower.transform());
    TowerData& data = tower.AddComponent<TowerData>();
    for (int i = 0; i < 3; ++i) {
        TowerLevel level;
        level.cost = 100 + 50 * i;
        level.visualizationChild = "L" + std::to_string(i + 1);
        level.levelCurrent = i;
        data.levels.push_back(level);
    }
    tower.SetActive(true);
    auto shown = [&](int i) { return tower.transform().GetChild(i)->gameObject().activeSelf(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    data.increaseLevel();
    data.increaseLevel();
    data.increaseLevel();  // no fourth level
    EXPECT_EQ(data.currentLevelIndex, 2);
    EXPECT_TRUE(data.AtLastLevel());
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(0));
    tower.SetActive(false);
    tower.SetActive(true);
    EXPECT_EQ(data.currentLevelIndex, 0);
    EXPECT_EQ(data.getNextLevel()->cost, 150);
}

}  // namespace
}  // namespace holdout::testing
