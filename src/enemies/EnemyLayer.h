#pragma once
// The physics layer every enemy's collider is on. Enemies never trigger one another; towers'
// range triggers sit on other layers.

namespace holdout {

class Physics2D;

inline constexpr int kEnemyLayer = 8;
inline constexpr const char* kEnemyTag = "Enemy";

// Stops enemy-against-enemy pairs, which nothing listens to and which would cost every frame.
void IgnoreEnemyPairs(Physics2D& physics);

}  // namespace holdout
