#pragma once
// One level played headless in this process with the game's own scenes: the bot builds and
// upgrades by its plan through the level's slot controller, at double speed, until the level
// is won or lost.

#include "Plan.h"

namespace holdout::campaign {

struct Outcome {
    bool won = false;
    int health = 0;          // left at the end
    float gameSeconds = 0;   // from the level's start to its end
    int kills = 0;           // every enemy killed, by any tower
    int score = 0;
    int coins = 0;           // the victory reward
};

// grade 1 Easy, 2 Medium, 3 Hard.
Outcome PlayLevel(int level, int grade, const Plan& plan);

}  // namespace holdout::campaign
