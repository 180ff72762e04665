#pragma once
// A tower's level data: its three level records and the current one. The tower starts at its
// first level every time it is enabled, also when taken back from the pool; each level shows
// its own visualization child and hides the others'.

#include <vector>

#include "platform/core/Component.h"
#include "towers/TowerLevel.h"
#include "towers/TowerTally.h"

namespace holdout {

class TowerData final : public Component {
public:
    void Awake() override;
    void OnEnable() override;

    const TowerLevel& CurrentLevel() const { return levels.at(static_cast<std::size_t>(currentLevelIndex)); }
    void SetCurrentLevel(int index);
    // The next record, or null at the last one.
    const TowerLevel* getNextLevel() const;
    void increaseLevel();
    bool AtLastLevel() const { return getNextLevel() == nullptr; }

    std::vector<TowerLevel> levels;  // three records in the game's templates
    int currentLevelIndex = 0;
    float radius = 1;  // range shown by the range indicator, world units
    TowerTally tally;  // what this tower has done since it was built; a new life starts at zero
};

}  // namespace holdout
