#pragma once
// The level's world: the fitted, shaking main camera, the ground (which catches the taps nothing
// else takes), the paths drawn along their waypoints, the tower slots and the placement grid
// overlay.

#include <vector>

namespace holdout {

class DelPanel;
class GameObject;
class Scene;
struct LevelData;

struct LevelWorld {
    DelPanel* catcher = nullptr;
    std::vector<GameObject*> slots;  // the slot markers, each with its drop target as first child
    float slotRadius = 0;            // world units around a slot's middle that take its taps
    GameObject* grid = nullptr;      // the grid overlay (inactive), or null when the level has none
};

GameObject& CreateLevelCamera(Scene& scene);
LevelWorld CreateLevelWorld(Scene& scene, const LevelData& level);

}  // namespace holdout
