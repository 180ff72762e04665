#pragma once
// Puts UI objects over world spots and world objects under the pointer, through the main camera.

#include <optional>

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

// Sets a UI object's anchored position at once (nothing for a null or non-UI object).
void SetAnchored(GameObject* uiObject, Vec2 at);
// Moves a UI object so that its pivot lies on the screen point (pixels, bottom-left origin).
void PlaceUiAtScreenPoint(GameObject& uiObject, Vec2 screen);
// Moves a UI object next to a world spot without covering it: centred above the spot's top edge
// (`reach` world units above it), or below its bottom edge when there is no room above, and kept
// inside its parent's rectangle.
void PlaceUiBesideWorldSpot(GameObject& uiObject, Vec2 world, float reach);
// The screen point over a world point, or none without a camera.
std::optional<Vec2> WorldToScreen(Vec2 world);
std::optional<Vec2> ScreenToWorld(Vec2 screen);

}  // namespace holdout
