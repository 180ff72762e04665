#pragma once
// The level in play, read off the running level scene into a snapshot.

#include <optional>

#include "resume/LevelSnapshot.h"

namespace holdout {

// Nothing outside a level, or once the level is over (won or lost).
std::optional<LevelSnapshot> CaptureLevel();

}  // namespace holdout
