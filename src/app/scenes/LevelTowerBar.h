#pragma once
// The tower bar at the bottom of the level's HUD: a button per tower type with the tower's art
// and its building price, dragged onto a slot to build. The play controls show the loadout's.

#include <array>

#include "platform/core/ObjectRef.h"

namespace holdout {

class Transform;

// Returns the bar; `buttons[n - 1]` is tower n's button. `groups` gets the bar's two points the
// shown buttons are shared out on, so that the two halves of the bar can stand apart.
GameObject& CreateTowerBar(Transform& hud, std::array<ObjectRef, 10>& buttons, std::array<ObjectRef, 2>& groups, GameObject* grid);

}  // namespace holdout
