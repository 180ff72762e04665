#pragma once

#include <vector>

namespace holdout {

// Where a level's releasing stands, for a save of the level in play.
struct SpawnerProgress {
    int count = 0;
    bool releasing = false;   // check_NextWave
    bool countingIn = false;
    float holdLeft = -1;      // seconds until releasing may resume; -1 when not waiting
    bool nextWaveShown = false;
    float timeUp = 0;         // a timed level's clock
    std::vector<float> sinceRelease;  // per slot: seconds since its last release
    std::vector<int> released;        // per slot: released in the current wave
};

}  // namespace holdout
