// The level's results by tower type and the words the result screens make of them.
#include <gtest/gtest.h>

#include "level/LevelResults.h"
#include "level/ResultsText.h"

namespace holdout {
namespace {

// Rows are added in the order strike, 3, 1 and must come out as 1, 3, strike. Damage sums to 30 +
// 8 + 24 = 62, with the hit of -5 counted as nothing; the two hits flagged true are the 2 kills,
// and 120 + 70 gives 190 spent.
TEST(LevelResults, RowsGoByTypeNumberWithTheStrikeLastAndTotalsSumThem) {
    LevelResults r;
    r.AddHit(LevelResults::kStrike, "LIGHTNING", 30, true);
    r.AddSpent(3, "LASER", 120);
    r.AddHit(1, "MACHINE", 8, false);
    r.AddHit(3, "LASER", 24, true);
    r.AddHit(1, "MACHINE", -5, false);  // a negative hit takes nothing
    r.AddSpent(1, "MACHINE", 70);
    std::vector<int> order;
    for (const TypeResult& row : r.byType()) order.push_back(row.type);
    EXPECT_EQ(order, (std::vector<int>{1, 3, LevelResults::kStrike}));
    TypeResult sum = r.Totals();
    EXPECT_FLOAT_EQ(sum.damage, 62);
    EXPECT_EQ(sum.kills, 2);
    EXPECT_EQ(sum.spent, 190);
    // Spawned enemies carry "(Clone)" after their template's name; it is cut off so that they
    // count under the template.
    EXPECT_EQ(LevelResults::TemplateOf("9MiniEnemy(Clone)"), "9MiniEnemy");
}

// The first mark appears at 1000, and a minus sign stays outside the grouping.
TEST(ResultsText, NumbersCarryThousandsMarks) {
    EXPECT_EQ(Grouped(0), "0");
    EXPECT_EQ(Grouped(999), "999");
    EXPECT_EQ(Grouped(1000), "1,000");
    EXPECT_EQ(Grouped(1234567), "1,234,567");
    EXPECT_EQ(Grouped(-4500), "-4,500");
}

TEST(ResultsText, TheRecapHasALinePerWaveAndMergesTheEarliestWhenShort) {
    LevelResults r;
    for (auto [wave, enemy] : std::vector<std::pair<int, std::string>>{
             {0, "1Enemy"}, {2, "2Enemy"}, {2, "1Enemy"}, {2, "2Enemy"}, {4, "9Enemy"}, {5, "Boss"}})
        r.AddLeak(wave, enemy);
    // Waves are stored from 0 and shown from 1, and waves without a leak get no line. "Boss" is
    // shown under its own name, unlike the other templates here.
    EXPECT_EQ(LeakLines(r, 5), (std::vector<std::string>{"WAVE 1    ZOMBIE x1", "WAVE 3    RUNNER x2  ZOMBIE x1",
                                                         "WAVE 5    SPLITTER x1", "WAVE 6    Boss x1"}));
    // With room for two lines the last wave keeps its own, and the others join as waves 1-5: one
    // 1Enemy each from waves 0 and 2 make ZOMBIE x2.
    EXPECT_EQ(LeakLines(r, 2), (std::vector<std::string>{"WAVES 1-5    ZOMBIE x2  RUNNER x2  SPLITTER x1", "WAVE 6    Boss x1"}));
    EXPECT_TRUE(LeakLines(LevelResults{}, 5).empty());
}

// The strike is not a tower type, so damage from it alone counts as no towers built. With one type
// there is nothing to compare, and with two the lower damage is named: 120 against 900 gives
// LASER, 900 against 1200 gives MACHINE.
TEST(ResultsText, TheHintNamesTheKindThatGotThroughMostAndTheWeakestTowerType) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> damageByType;
        int leaks;
        const char* hint;
    };
    for (const Case& c : {
             Case{"two types", {{1, 900}, {3, 120}}, 3, "Most got through: RUNNER (2 of 3). Least damage: LASER."},
             Case{"one type", {{1, 900}}, 3, "Most got through: RUNNER (2 of 3). Only MACHINE towers were built."},
             Case{"strike only", {{LevelResults::kStrike, 40}}, 3, "Most got through: RUNNER (2 of 3). Build towers to hold them back."},
             Case{"nothing through", {{1, 900}, {3, 1200}}, 0, "No enemy got through. Least damage: MACHINE."},
         }) {
        LevelResults r;
        for (auto [type, damage] : c.damageByType)
            r.AddHit(type, type == 1 ? "MACHINE" : type == 3 ? "LASER" : "LIGHTNING", damage, false);
        // Two of the three are 2Enemy, hence "2 of 3". A case may ask for at most 3 leaks, the
        // length of this list.
        const char* kinds[] = {"2Enemy", "1Enemy", "2Enemy"};
        for (int i = 0; i < c.leaks; ++i) r.AddLeak(0, kinds[i]);
        EXPECT_EQ(LeakHint(r), c.hint) << c.what;
    }
}

}  // namespace
}  // namespace holdout
