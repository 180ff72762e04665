#pragma once
// Where a finger would press an object: the centre of a UI object's rectangle, or a world
// object's position seen through the main camera.

#include <optional>

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

// Screen pixels (bottom-left origin, y up); none for a world object when there is no camera.
std::optional<Vec2> ScreenCentreOf(const GameObject& object);

}  // namespace holdout
