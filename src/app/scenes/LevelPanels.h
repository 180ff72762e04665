#pragma once
// The level's dialogs, over the HUD: the in-game menu, the settings panel, and the victory and
// defeat screens with their finish buttons. All start hidden.

namespace holdout {

class Control_PlayGame;
class GameObject;
class Scene;

struct LevelPanels {
    GameObject* panel_menu = nullptr;
    GameObject* panel_Setting = nullptr;
    GameObject* panel_Victory = nullptr;
    GameObject* panel_GameOver = nullptr;
};

// `grid` is the level's grid overlay, which the settings switch on and off.
LevelPanels CreateLevelPanels(Scene& scene, Control_PlayGame& controls, GameObject* grid);

}  // namespace holdout
