#pragma once
// The level's world: the fitted, shaking main camera, the ground, the paths drawn along their
// waypoints, the tower slots and the placement grid overlay.

namespace holdout {

class GameObject;
class Scene;
struct LevelData;

void CreateLevelCamera(Scene& scene);
// Returns the grid overlay (inactive), or null when the level has none.
GameObject* CreateLevelWorld(Scene& scene, const LevelData& level);

}  // namespace holdout
