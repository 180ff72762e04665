#pragma once
// The game's achievements, in id order: goals over the profile's counters and their coin rewards.
// Append new ones at the end: a row's id is its place here and keys its collected flag.

#include <vector>

#include "profile/Achievement.h"

namespace holdout {

const std::vector<Achievement>& AchievementRows();

}  // namespace holdout
