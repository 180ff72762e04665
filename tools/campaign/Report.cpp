/*
 * Turns a level's plan into the builds to play, and the finished rows into printed tables and a
 * list of broken promises. The build's name ties the two halves together: Variants writes it and
 * the tables and checks look rows up by that exact text, so a wording changed in one place must
 * change in the others. A lookup without a match gives null, which counts as neither won nor lost,
 * so a partly played campaign can still be printed. The economy part needs levels 1 to 20 on
 * Medium and is left out otherwise.
 */
#include "Report.h"

#include <cstdio>
#include <map>
#include <set>
#include <variant>

#include "app/scenes/LoadoutPanel.h"
#include "profile/ProfileKeys.h"
#include "towers/TowerTypes.h"

namespace holdout::campaign {
namespace {

constexpr int kEasy = 1;
constexpr int kMedium = 2;
constexpr int kHard = 3;
constexpr int kAloneGrade = kMedium;
constexpr int kLevels = 20;
constexpr int kStretch = 5;          // levels compared at a time along the climb
constexpr int kFirstUpgradeLevel = 4;  // from here on Hard wants upgrades
// Indexed by the grade number itself, so the unused 0 holds an empty name.
const char* const kGrades[] = {"", "Easy", "Medium", "Hard"};

std::string TypeName(int type) { return std::string(TowerTypeOf(type)->name); }

const Row* Find(const std::vector<Row>& rows, int level, int grade, const std::string& build) {
    for (const Row& r : rows)
        if (r.level == level && r.grade == grade && r.build == build) return &r;
    return nullptr;
}

std::string Cell(const Row* r) {
    if (!r) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%-4s %3d %5.0fs %4d", r->outcome.won ? "won" : "lost", r->outcome.health,
                  static_cast<double>(r->outcome.gameSeconds), r->outcome.kills);
    return text;
}

// A set, so the levels come out once each and in ascending order, which the climb check relies on
// when it cuts them into stretches.
std::set<int> Levels(const std::vector<Row>& rows) {
    std::set<int> out;
    for (const Row& r : rows) out.insert(r.level);
    return out;
}

// A build that was not played is neither lost nor won: both tests are false for null, so !Won is
// not the same as Lost.
bool Lost(const Row* r) { return r && !r->outcome.won; }
bool Won(const Row* r) { return r && r->outcome.won; }

// Levels without a Hard row are left out of the mean rather than counted as 0; with no such row at
// all the result is 0.
double MeanHardHealth(const std::vector<int>& levels, const std::vector<Row>& rows) {
    double sum = 0;
    int n = 0;
    for (int level : levels)
        if (const Row* r = Find(rows, level, kHard, "sensible")) {
            sum += r->outcome.health;
            ++n;
        }
    return n ? sum / n : 0;
}

void CheckTable(const std::vector<Row>& rows, std::vector<std::string>& broken) {
    for (const Row& r : rows) {
        std::string where = "level " + std::to_string(r.level) + " " + kGrades[r.grade];
        if (r.build == "sensible" && !r.outcome.won) broken.push_back(where + ": the sensible build loses");
        if (r.build == "none" && r.outcome.won) broken.push_back(where + ": no towers win");
        if (r.build == "careless" && r.level >= 3 && r.outcome.won) broken.push_back(where + ": the careless build wins");
    }
    std::set<int> played = Levels(rows);
    std::vector<int> order(played.begin(), played.end());
    if (order.size() >= 2 * kStretch) {
        // The climb: the last stretch of levels leaves the least health on Hard of any stretch.
        std::vector<int> last(order.end() - kStretch, order.end());
        // Stretches are cut by position among the played levels. With all twenty, `last` is 16 to
        // 20 and `at` takes 0, 5 and 10, so it is compared with 1 to 5, 6 to 10 and 11 to 15; at
        // 15 the condition 20 < 20 ends the loop.
        for (std::size_t at = 0; at + kStretch < order.size(); at += kStretch) {
            std::vector<int> earlier(order.begin() + static_cast<long>(at), order.begin() + static_cast<long>(at + kStretch));
            if (MeanHardHealth(last, rows) >= MeanHardHealth(earlier, rows))
                broken.push_back("the last levels leave no less health on Hard than levels " + std::to_string(earlier.front()) +
                                 " to " + std::to_string(earlier.back()));
        }
    }
    int laterEasy = 0, laterEasyHurt = 0;
    for (const Row& r : rows)
        if (r.build == "sensible" && r.grade == kEasy && r.level > 10) {
            ++laterEasy;
            if (r.outcome.health < r.startHealth) ++laterEasyHurt;
        }
    // At least half must lose health: of ten levels, five hurt give 10 < 10 and pass, four give 8
    // < 10 and are reported.
    if (laterEasy > 0 && laterEasyHurt * 2 < laterEasy)
        broken.push_back("most Easy wins after level 10 end at full health");
}

void CheckTowers(const std::vector<Row>& rows, std::vector<std::string>& broken) {
    for (const TowerType& t : TowerTypes()) {
        std::string name(t.name);
        bool needed = false, aloneLoses = false;
        for (int level : Levels(rows)) {
            // One level is enough to make a tower needed, but the win with the full plan and the
            // loss without the tower must be on that same level. A plan that lacks the tower has
            // no such row and proves nothing.
            needed = needed || (Won(Find(rows, level, kHard, "sensible")) && Lost(Find(rows, level, kHard, "without " + name)));
            aloneLoses = aloneLoses || Lost(Find(rows, level, kAloneGrade, "only " + name));
        }
        if (!needed) broken.push_back(name + " is needed on no level's Hard build");
        if (!aloneLoses) broken.push_back(name + " alone wins every level on " + kGrades[kAloneGrade]);
    }
    // Hard needs upgrades: a level or two may be held by a wide build alone, not more.
    int later = 0, wonBare = 0;
    for (int level : Levels(rows))
        if (level >= kFirstUpgradeLevel) {
            ++later;
            if (Won(Find(rows, level, kHard, "no upgrades"))) ++wonBare;
        }
    // At most a fifth of these levels may be won bare. Levels 4 to 20 make 17, so three wins (15)
    // pass and four (20) are reported.
    if (wonBare * 5 > later)
        broken.push_back("the build without upgrades wins " + std::to_string(wonBare) + " of " + std::to_string(later) +
                         " levels on Hard from level " + std::to_string(kFirstUpgradeLevel) + " on");
}

// The initial value must be a 32-bit integer, or std::get throws; no Money key, or one without an
// initial value, gives 0.
int StartingCoins() {
    for (const ProfileKey& key : FixedProfileKeys())
        if (key.name == "Money" && key.initial) return std::get<std::int32_t>(*key.initial);
    return 0;
}

// After which level each tower can be bought by a player who wins every level once on Medium
// and buys the next tower as soon as the coins cover it (0: with the starting coins); empty
// unless the rows hold every level on Medium.
std::vector<int> PurchaseLevels(const std::vector<Row>& rows) {
    std::vector<int> bought;
    int coins = StartingCoins();
    auto buy = [&](int after) {
        // Towers are bought strictly in price-list order, so one that is too dear holds up those
        // behind it. If the next two cost 100 and 150 and there are 260 coins, both are bought
        // after the same level and 10 coins carry over.
        while (bought.size() < kTowerPrices.size() && coins >= kTowerPrices[bought.size()]) {
            coins -= kTowerPrices[bought.size()];
            bought.push_back(after);
        }
    };
    buy(0);
    for (int level = 1; level <= kLevels; ++level) {
        const Row* r = Find(rows, level, kMedium, "sensible");
        if (!r) return {};
        coins += r->outcome.coins;
        buy(level);
    }
    return bought;
}

// A new tower every two or three levels, and every one of them within the twenty levels.
void CheckEconomy(const std::vector<Row>& rows, std::vector<std::string>& broken) {
    std::vector<int> bought = PurchaseLevels(rows);
    if (bought.empty()) return;
    if (bought.size() < kTowerPrices.size()) broken.push_back("winning every level on Medium does not buy every tower");
    for (std::size_t i = 1; i < bought.size(); ++i) {
        int gap = bought[i] - bought[i - 1];
        // Purchases after levels 0, 2 and 5 give gaps 2 and 3 and pass; two towers bought after
        // the same level give gap 0 and are reported.
        if (gap < 2 || gap > 3)
            broken.push_back("tower " + std::to_string(i + 1) + " of the shop comes " + std::to_string(gap) +
                             " levels after the one before");
    }
}

}  // namespace

std::vector<Variant> Variants(const Plan& plan, int slotCount, bool towers) {
    std::vector<Variant> out{{"sensible", plan, 0}, {"careless", CarelessBuild(slotCount), 0}, {"none", {}, 0}};
    if (!towers) return out;
    for (int type : plan.loadout) out.push_back({"without " + TypeName(type), Without(plan, type), kHard});
    out.push_back({"no upgrades", NoUpgrades(plan), kHard});
    for (const TowerType& t : TowerTypes()) out.push_back({"only " + std::string(t.name), OnlyType(plan, t.number), kAloneGrade});
    return out;
}

void PrintTable(const std::vector<Row>& rows) {
    std::printf("%-5s %-6s | %-22s | %-22s | %-22s\n", "level", "grade", "sensible build", "careless build", "no towers");
    std::printf("%-5s %-6s | %-22s | %-22s | %-22s\n", "", "", "result hp  time kills", "result hp  time kills",
                "result hp  time kills");
    for (int level : Levels(rows))
        for (int grade = 1; grade <= 3; ++grade) {
            const Row* sensible = Find(rows, level, grade, "sensible");
            if (!sensible) continue;
            std::printf("%-5d %-6s | %-22s | %-22s | %-22s\n", level, kGrades[grade], Cell(sensible).c_str(),
                        Cell(Find(rows, level, grade, "careless")).c_str(), Cell(Find(rows, level, grade, "none")).c_str());
        }
}

void PrintTowerTables(const std::vector<Row>& rows) {
    std::printf("\nHard, the sensible build without one of its towers (result, health left):\n");
    for (int level : Levels(rows)) {
        std::printf("level %-2d", level);
        // Walks the rows instead of using Find, so the towers print in row order and need no list
        // of names. The + 8 skips the eight characters of "without " and leaves the tower's name.
        for (const Row& r : rows)
            if (r.level == level && r.build.starts_with("without ") && r.grade == kHard)
                std::printf("  %s: %s %d", r.build.c_str() + 8, r.outcome.won ? "won" : "LOST", r.outcome.health);
        const Row* bare = Find(rows, level, kHard, "no upgrades");
        if (bare) std::printf("  | no upgrades: %s %d", bare->outcome.won ? "won" : "LOST", bare->outcome.health);
        std::printf("\n");
    }
    std::printf("\n%s, one tower type alone on the sensible build's slots (levels won):\n", kGrades[kAloneGrade]);
    for (const TowerType& t : TowerTypes()) {
        std::string won;
        int count = 0;
        for (int level : Levels(rows))
            if (Won(Find(rows, level, kAloneGrade, "only " + std::string(t.name)))) {
                won += " " + std::to_string(level);
                ++count;
            }
        std::printf("%-8s %2d:%s\n", std::string(t.name).c_str(), count, won.c_str());
    }
}

void PrintEconomy(const std::vector<Row>& rows) {
    std::vector<int> bought = PurchaseLevels(rows);
    if (bought.empty()) return;
    std::printf("\nMedium, coins won per level:");
    // Find cannot give null here: PurchaseLevels returns a non-empty list only after it has found
    // this same row for every level.
    for (int level = 1; level <= kLevels; ++level) std::printf(" %d", Find(rows, level, kMedium, "sensible")->outcome.coins);
    std::printf("\nshop towers bought after level:");
    for (int after : bought) std::printf(" %d", after);
    std::printf("\n");
}

std::vector<std::string> BrokenPromises(const std::vector<Row>& rows, bool towers) {
    std::vector<std::string> broken;
    CheckTable(rows, broken);
    CheckEconomy(rows, broken);
    // Without the tower rows no tower could show as needed, so this check would report each of
    // them.
    if (towers) CheckTowers(rows, broken);
    return broken;
}

}  // namespace holdout::campaign
