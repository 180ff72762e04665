#pragma once
// What a single-target tower shoots at among the enemies in its range, chosen on the tower's
// panel and kept for the tower's life. Nearest is the tower's own rule and the default: the
// nearest enemy becomes the target and is kept until it leaves or dies. The others choose anew
// every frame: First the enemy with the least path left to the goal, Last the one with the most,
// Strongest the one with the most health. Among equals the enemy that entered first wins.
// Each has a stable text name, the one a saved level keeps: "nearest", "first", "last", "strongest".

#include <optional>
#include <string_view>

namespace holdout {

enum class TargetPriority { Nearest, First, Last, Strongest };

std::string_view TargetPriorityName(TargetPriority priority);
// The priority of a text name, or none for any other text.
std::optional<TargetPriority> ParseTargetPriority(std::string_view name);
// The one after `priority`, Strongest wrapping to Nearest: the panel's button steps through them.
TargetPriority NextTargetPriority(TargetPriority priority);
// What the panel shows: "NEAREST", "FIRST", "LAST", "STRONGEST".
std::string_view TargetPriorityTitle(TargetPriority priority);

}  // namespace holdout
