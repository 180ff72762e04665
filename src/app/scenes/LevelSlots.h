#pragma once
// The level's slot controller and its panel: the panel with the upgrade and sell buttons over
// the HUD, and the controller that knows the slots, the tower templates and the level state.
// Needs the level state ("GameManager") in place.

namespace holdout {

class Scene;
class Transform;
struct LevelWorld;

void CreateSlotControl(Scene& scene, const LevelWorld& world, Transform& hud);

}  // namespace holdout
