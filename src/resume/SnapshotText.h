#pragma once
// A LevelSnapshot as the compact text a save keeps: one line per part, its kind first
// ("enemy 1Enemy 1 2 -3.5 ..."), a format line ahead and an "end" line after, so that a cut-off
// save is told from a whole one. Reading takes any bytes: whatever is not a save of this format
// is refused with the line and the reason, never read in part.

#include <optional>
#include <string>
#include <string_view>

#include "resume/LevelSnapshot.h"

namespace holdout {

struct SnapshotRead {
    std::optional<LevelSnapshot> snapshot;
    std::string error;  // "line N: what is wrong" when refused
};

// Template names and the loadout must be single words; an object named otherwise is not
// part of any level (the caller leaves it out).
bool IsSnapshotWord(std::string_view word);
std::string WriteSnapshot(const LevelSnapshot& snapshot);
SnapshotRead ReadSnapshot(std::string_view text);

}  // namespace holdout
