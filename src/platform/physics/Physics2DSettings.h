#pragma once
// Tuning of the trigger system. The defaults suit a field a few dozen units across with
// colliders from a tenth of a unit to a few units in size.

namespace holdout {

struct Physics2DSettings {
    float cellSize = 1.0f;  // world units per grid cell
    // Colliders that stand still are filed under the cells their bounds touch grown by this much,
    // so a moving collider no larger than it looks in one cell only.
    float staticMargin = 0.25f;
    int framesToStatic = 10;  // frames a collider must stand still before it counts as static
};

}  // namespace holdout
