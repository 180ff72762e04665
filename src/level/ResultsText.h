#pragma once
// The words of the result screens: numbers with thousands marks, the recap of what got through
// wave by wave, and the one-line hint a defeat ends with.

#include <string>
#include <vector>

#include "level/LevelResults.h"

namespace holdout {

// "12,480" for 12480; negative numbers keep their sign.
std::string Grouped(long long number);

// One line per wave that let enemies through, in wave order: "WAVE 3   ZOMBIE x2  RUNNER x1",
// the kinds in the order they arrived. With more waves than `maxLines` the earliest are merged
// into the first line ("WAVES 1-4 ..."), so the latest stay readable.
std::vector<std::string> LeakLines(const LevelResults& results, std::size_t maxLines);

// What the table says in one line: the kind that got through most and the tower type that did
// the least damage, e.g. "Most got through: RUNNER (4 of 9). Least damage: LASER."
std::string LeakHint(const LevelResults& results);

}  // namespace holdout
