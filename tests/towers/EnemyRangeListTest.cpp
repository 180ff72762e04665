// The range list against a plain list of what it should hold: random enters, exits, releases to
// the pool (out of play, still listed), returns to play and destructions, read at random moments
// so that its waiting changes are settled in batches of every size.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "enemies/EnemyDestructionDelegate.h"
#include "enemies/KillSequence.h"
#include "platform/core/EngineFixture.h"
#include "towers/EnemyRangeList.h"

namespace holdout::testing {
namespace {

struct RangeListModel : EngineFixture {
    std::mt19937 rng{11};
    EnemyRangeList list;
    std::vector<GameObject*> plain;    // what the list should hold, in order of entry
    std::vector<GameObject*> enemies;  // those alive
    int made = 0;

    GameObject& NewEnemy() {
        GameObject& enemy = scene->CreateObject("E" + std::to_string(made++));
        enemy.SetTag("Enemy");
        enemy.AddComponent<EnemyDestructionDelegate>();
        return enemy;
    }
    GameObject& AnyEnemy() { return *enemies[rng() % enemies.size()]; }

    void Step() {
        GameObject& enemy = AnyEnemy();
        switch (rng() % 8) {
            case 0:
            case 1:
            case 2:
                list.Enter(enemy);
                plain.push_back(&enemy);
                break;
            case 3:
            case 4: {
                list.Exit(enemy);
                auto first = std::find(plain.begin(), plain.end(), &enemy);
                if (first != plain.end()) plain.erase(first);
                break;
            }
            case 5: enemy.SetActive(!enemy.activeSelf()); break;  // to the pool and back: listed all along
            case 6: {
                Destroy(enemy);
                Frame();
                std::erase(plain, &enemy);
                std::erase(enemies, &enemy);
                enemies.push_back(&NewEnemy());
                break;
            }
            default: EXPECT_FALSE(list.Enter(scene->CreateObject("Rock"))) << "kept something not an enemy";
        }
    }

    void ExpectSameAsPlain(int step) {
        std::vector<GameObject*> inPlay, visited;
        std::copy_if(plain.begin(), plain.end(), std::back_inserter(inPlay), [](GameObject* e) { return InPlay(*e); });
        list.ForEachInPlay([&](GameObject& e) { visited.push_back(&e); });
        ASSERT_EQ(visited, inPlay) << "step " << step;
        ASSERT_EQ(list.size(), plain.size()) << "step " << step;
        for (std::size_t i = 0; i < plain.size(); ++i)
            ASSERT_EQ(list.At(i), InPlay(*plain[i]) ? plain[i] : nullptr) << "step " << step << ", index " << i;
    }
};

TEST_F(RangeListModel, OrderAndMembershipMatchAPlainListThroughRandomChanges) {
    for (int i = 0; i < 12; ++i) enemies.push_back(&NewEnemy());
    std::size_t longest = 0;
    for (int step = 0; step < 5000; ++step) {
        Step();
        longest = std::max(longest, plain.size());
        if (rng() % 16 == 0) ExpectSameAsPlain(step);
        if (HasFatalFailure()) return;
    }
    ExpectSameAsPlain(5000);
    EXPECT_GT(longest, 20u);  // long enough for holes, repeats and batches of waiting changes
}

}  // namespace
}  // namespace holdout::testing
