#pragma once
// The level benchmarks' build on level 1: Machine guns (1) and Lasers (3) on their slots, then
// upgrades (0), each step taken once the money covers it.

#include <vector>

#include "campaign/BuildSteps.h"

namespace holdout::bench {

inline const std::vector<BuildStep> kLevelOneBuild{{1, 8}, {1, 1}, {1, 2}, {3, 5}, {1, 7}, {3, 4}, {0, 8},
                                                   {0, 8}, {1, 6}, {0, 1}, {0, 1}, {0, 2}, {0, 2}, {0, 5},
                                                   {0, 5}, {0, 7}, {0, 7}, {0, 4}, {0, 4}, {0, 6}, {0, 6}};

}  // namespace holdout::bench
