#pragma once
// The physics layer of every range trigger: towers', area bullets' and shells'. A range only
// ever listens for enemies, so it is kept out of every other pair.

namespace holdout {

class Physics2D;

inline constexpr int kTowerRangeLayer = 9;

// Leaves range triggers paired with the enemy layer only.
void IsolateTowerRanges(Physics2D& physics);

}  // namespace holdout
