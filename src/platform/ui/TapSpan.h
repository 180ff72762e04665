#pragma once
// How big a control is to a finger: the width and height, in screen pixels, of the horizontal
// and vertical runs through its centre (ScreenCentreOf) where a tap lands on it or on one of its
// children, as the event system's raycasters find them, neighbours and covers included.

#include <optional>

#include "platform/core/Vec2.h"

namespace holdout {

class EventSystem;
class GameObject;

// None when a tap at the centre itself does not reach the object (covered, or off the screen).
// Each run is followed at most `limit` pixels from the centre.
std::optional<Vec2> TapSpan(const EventSystem& events, const GameObject& object, float limit = 400);

}  // namespace holdout
