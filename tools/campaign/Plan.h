#pragma once
// What the campaign bot builds on a level: the five towers it takes along and the steps it takes
// in order, each as soon as the level money covers it.

#include <string>
#include <vector>

#include "campaign/BuildSteps.h"

namespace holdout::campaign {

struct Plan {
    std::vector<int> loadout;  // tower type numbers, at most five
    std::vector<BuildStep> steps;
};

struct LevelPlans {
    std::vector<Plan> byLevel;  // index 0 is level 1
    std::string error;          // "file: level N: problem", empty when every plan was good
};

// tools/campaign/plans.json: {"levels": [{"level": 1, "loadout": [1, 3], "steps": ["Machine 2", "up 2"]}]}
LevelPlans ReadPlans(const std::string& path);

// The plan with every step that builds `type` (and every upgrade of such a tower) left out.
Plan Without(const Plan& plan, int type);
// The plan's slots and upgrades with `type` built everywhere.
Plan OnlyType(const Plan& plan, int type);
// The plan's builds without its upgrades.
Plan NoUpgrades(const Plan& plan);
// Machine guns on the level's first slots, one after another, never upgraded.
Plan CarelessBuild(int slotCount);

}  // namespace holdout::campaign
