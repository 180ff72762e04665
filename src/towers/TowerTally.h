#pragma once
// What one tower has done since it was built: the health its hits took, the enemies it killed
// and the level money paid for it. Shown on the tower's panel; a sold tower's numbers stay in
// the level's results by type.

namespace holdout {

struct TowerTally {
    float damage = 0;
    int kills = 0;
    int spent = 0;
};

}  // namespace holdout
