#pragma once
// What the pointer and the drag ray see of the level's world. Range triggers overlap slots and
// other towers, so they must take neither a tap nor count on the drag ray, or a slot inside any
// tower's range could not be tapped or built on. Enemies walk over towers and take no taps, but
// the drag ray sees them: nothing is built under an enemy. The background catcher lies under
// everything: it takes the taps nothing else takes, but the drag ray must not count it either.

#include <cstdint>

namespace holdout {

class Physics2D;

inline constexpr int kTapCatcherLayer = 10;

// Every layer but the range triggers' and the enemies'.
std::uint32_t PointerLayers();
// Every layer but the range triggers' and the background catcher's.
std::uint32_t DragRayLayers();
// The catcher only ever takes taps: it pairs with nothing.
void IsolateTapCatcher(Physics2D& physics);

}  // namespace holdout
