#pragma once
// A snapshot put back into a fresh level scene once its parts have started: the level state,
// the spawner, the towers on their slots, the enemies on their paths and the shots in flight.

#include <string>

#include "resume/LevelSnapshot.h"

namespace holdout {

// Empty when the level now stands as the snapshot says; otherwise why the snapshot does not fit
// this level (another level's, a template or slot this build lacks), and the scene is unchanged.
std::string RestoreLevel(const LevelSnapshot& snapshot);

}  // namespace holdout
