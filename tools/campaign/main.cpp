// holdout-campaign: plays every level on Easy, Medium and Hard headless, with the plan's sensible
// build, with a careless build and with no towers, and prints what happened. With --towers it
// also plays each level's Hard plan without each of its towers and without its upgrades, and
// every tower type alone. With every level played it shows the coins a Medium player wins and
// when each shop tower comes within reach. With --check it ends non-zero when the campaign
// breaks one of its promises.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Jobs.h"
#include "Report.h"
#include "level/LevelData.h"

namespace {

using namespace holdout;
using namespace holdout::campaign;

struct Options {
    std::vector<int> levels;
    std::vector<int> grades{1, 2, 3};
    int jobs = 4;
    bool towers = false;
    bool check = false;
    std::string plans = HOLDOUT_CAMPAIGN_PLANS;
};

// "1-20", "1,5,20" or a mix of both.
std::vector<int> NumberList(const std::string& text, int low, int high) {
    std::vector<int> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t comma = text.find(',', at);
        std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        std::size_t dash = part.find('-');
        int from = std::atoi(part.c_str());
        int to = dash == std::string::npos ? from : std::atoi(part.c_str() + dash + 1);
        if (from < low || to > high || from > to) return {};
        for (int n = from; n <= to; ++n) out.push_back(n);
        at = comma == std::string::npos ? text.size() : comma + 1;
    }
    return out;
}

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: holdout-campaign [--levels 1-20] [--grades 1-3] [--jobs N] [--towers] [--check] [--plans FILE]\n");
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    o.levels = NumberList("1-20", 1, 20);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--levels" && hasValue) o.levels = NumberList(argv[++i], 1, 20);
        else if (a == "--grades" && hasValue) o.grades = NumberList(argv[++i], 1, 3);
        else if (a == "--jobs" && hasValue) o.jobs = std::atoi(argv[++i]);
        else if (a == "--plans" && hasValue) o.plans = argv[++i];
        else if (a == "--towers") o.towers = true;
        else if (a == "--check") o.check = true;
        else Usage();
    }
    if (o.levels.empty() || o.grades.empty() || o.jobs < 1) Usage();
    return o;
}

int SlotCount(int level) { return static_cast<int>(LoadLevel(LevelFilePath(level)).level.slots.size()); }
int StartHealth(int level, int grade) { return LoadLevel(LevelFilePath(level)).level.HeathLevel[static_cast<std::size_t>(grade - 1)]; }

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    LevelPlans plans = ReadPlans(options.plans);
    if (!plans.error.empty()) {
        std::fprintf(stderr, "%s\n", plans.error.c_str());
        return 2;
    }
    std::vector<Job> jobs;
    std::vector<Row> rows;
    for (int level : options.levels) {
        if (level > static_cast<int>(plans.byLevel.size())) {
            std::fprintf(stderr, "%s: no plan for level %d\n", options.plans.c_str(), level);
            return 2;
        }
        const Plan& plan = plans.byLevel[static_cast<std::size_t>(level - 1)];
        for (const Variant& v : Variants(plan, SlotCount(level), options.towers))
            for (int grade : options.grades) {
                if (v.grade != 0 && grade != v.grade) continue;
                rows.push_back({level, grade, v.name, StartHealth(level, grade), {}});
                jobs.push_back({level, grade, v.plan});
            }
    }
    std::vector<int> left(21, 0);
    for (const Job& j : jobs) ++left[static_cast<std::size_t>(j.level)];
    std::vector<Outcome> outcomes = RunJobs(jobs, options.jobs, [&](std::size_t i) {
        if (--left[static_cast<std::size_t>(jobs[i].level)] == 0) std::fprintf(stderr, "level %d played\n", jobs[i].level);
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].outcome = outcomes[i];
    PrintTable(rows);
    if (options.towers) PrintTowerTables(rows);
    PrintEconomy(rows);
    std::vector<std::string> broken = BrokenPromises(rows, options.towers);
    for (const std::string& b : broken) std::printf("NOT MET: %s\n", b.c_str());
    if (broken.empty()) std::printf("every promise of the campaign holds\n");
    return options.check && !broken.empty() ? 1 : 0;
}
