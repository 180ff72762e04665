/*
 * Reads the campaign plans from JSON and derives variations of a plan. Reading stops at the first
 * problem and returns no plans, only an error that names the file and, for a bad entry, its level.
 * The variations leave the given plan alone and build a new one.
 */
#include "Plan.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "towers/TowerTypes.h"

namespace holdout::campaign {
namespace {

using nlohmann::json;

// Gives -1 for an unknown name, which ReadStep rejects; 0 is not free for that, as it means an
// upgrade.
int TypeNamed(const std::string& name) {
    for (const TowerType& t : TowerTypes())
        if (t.name == name) return t.number;
    return -1;
}

// "Machine 4" builds a Machine gun on slot 4; "up 4" upgrades the tower there.
bool ReadStep(const std::string& text, BuildStep& step) {
    std::istringstream in(text);
    std::string what;
    if (!(in >> what >> step.slot) || step.slot < 1) return false;
    step.type = what == "up" ? 0 : TypeNamed(what);
    return step.type >= 0;
}

// Returns the problem, or an empty string when the entry is good. After a problem the plan may be
// half filled, and ReadPlans drops it.
std::string ReadPlan(const json& entry, Plan& plan) {
    for (const json& t : entry.value("loadout", json::array())) {
        if (!t.is_number_integer() || !TowerTypeOf(t.get<int>())) return "loadout: not a tower number";
        plan.loadout.push_back(t.get<int>());
    }
    if (plan.loadout.size() > 5) return "loadout: more than five towers";
    std::set<int> taken(plan.loadout.begin(), plan.loadout.end());
    for (const json& s : entry.value("steps", json::array())) {
        BuildStep step;
        if (!s.is_string() || !ReadStep(s.get<std::string>(), step)) return "step " + s.dump() + ": not \"Type slot\" or \"up slot\"";
        // Upgrades have type 0 and name no tower, so they are exempt from the loadout check.
        if (step.type != 0 && !taken.count(step.type)) return "step " + s.dump() + ": tower not in the loadout";
        plan.steps.push_back(step);
    }
    return "";
}

}  // namespace

LevelPlans ReadPlans(const std::string& path) {
    LevelPlans plans;
    std::ifstream file(path);
    // Parses without exceptions: a file that cannot be opened or is malformed gives a discarded
    // document, caught on the next line.
    json doc = json::parse(file, nullptr, false);
    if (doc.is_discarded() || !doc.contains("levels")) return {{}, path + ": not a plans file"};
    for (const json& entry : doc["levels"]) {
        int level = entry.value("level", 0);
        // An entry without a level counts as 0 and fails here, since the first number expected is
        // 1.
        if (level != static_cast<int>(plans.byLevel.size()) + 1) return {{}, path + ": levels must run 1, 2, 3, ... in order"};
        Plan plan;
        if (std::string error = ReadPlan(entry, plan); !error.empty())
            return {{}, path + ": level " + std::to_string(level) + ": " + error};
        plans.byLevel.push_back(std::move(plan));
    }
    return plans;
}

Plan Without(const Plan& plan, int type) {
    Plan out;
    for (int t : plan.loadout)
        if (t != type) out.loadout.push_back(t);
    // Slots whose build was left out. Without type 2, the steps {2, 3}, {1, 4}, {0, 3}, {0, 4}
    // become {1, 4}, {0, 4}: the upgrade on slot 3 goes with its tower.
    std::set<int> dropped;
    for (const BuildStep& s : plan.steps) {
        if (s.type == type) dropped.insert(s.slot);
        if (s.type == type || (s.type == 0 && dropped.count(s.slot))) continue;
        out.steps.push_back(s);
    }
    return out;
}

Plan OnlyType(const Plan& plan, int type) {
    // The loadout shrinks to the one type, while upgrades keep their type 0 and so stay upgrades.
    Plan out{{type}, plan.steps};
    for (BuildStep& s : out.steps)
        if (s.type != 0) s.type = type;
    return out;
}

Plan NoUpgrades(const Plan& plan) {
    Plan out{plan.loadout, {}};
    for (const BuildStep& s : plan.steps)
        if (s.type != 0) out.steps.push_back(s);
    return out;
}

Plan CarelessBuild(int slotCount) {
    Plan out{{1}, {}};
    for (int slot = 1; slot <= slotCount; ++slot) out.steps.push_back({1, slot});
    return out;
}

}  // namespace holdout::campaign
