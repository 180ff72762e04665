#include "Report.h"

#include <cstdio>
#include <map>
#include <set>

#include "towers/TowerTypes.h"

namespace holdout::campaign {
namespace {

constexpr int kHard = 3;
constexpr int kAloneGrade = 2;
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

std::set<int> Levels(const std::vector<Row>& rows) {
    std::set<int> out;
    for (const Row& r : rows) out.insert(r.level);
    return out;
}

bool Lost(const Row* r) { return r && !r->outcome.won; }
bool Won(const Row* r) { return r && r->outcome.won; }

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
    if (order.size() >= 10) {
        std::vector<int> first(order.begin(), order.begin() + 5), last(order.end() - 5, order.end());
        if (MeanHardHealth(last, rows) >= MeanHardHealth(first, rows))
            broken.push_back("health left on Hard does not fall over the campaign");
    }
    int laterEasy = 0, laterEasyHurt = 0;
    for (const Row& r : rows)
        if (r.build == "sensible" && r.grade == 1 && r.level > 10) {
            ++laterEasy;
            if (r.outcome.health < r.startHealth) ++laterEasyHurt;
        }
    if (laterEasy > 0 && laterEasyHurt * 2 < laterEasy)
        broken.push_back("most Easy wins after level 10 end at full health");
}

void CheckTowers(const std::vector<Row>& rows, std::vector<std::string>& broken) {
    for (const TowerType& t : TowerTypes()) {
        std::string name(t.name);
        bool needed = false, aloneLoses = false;
        for (int level : Levels(rows)) {
            needed = needed || (Won(Find(rows, level, kHard, "sensible")) && Lost(Find(rows, level, kHard, "without " + name)));
            aloneLoses = aloneLoses || Lost(Find(rows, level, kAloneGrade, "only " + name));
        }
        if (!needed) broken.push_back(name + " is needed on no level's Hard build");
        if (!aloneLoses) broken.push_back(name + " alone wins every level on " + kGrades[kAloneGrade]);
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

std::vector<std::string> BrokenPromises(const std::vector<Row>& rows, bool towers) {
    std::vector<std::string> broken;
    CheckTable(rows, broken);
    if (towers) CheckTowers(rows, broken);
    return broken;
}

}  // namespace holdout::campaign
