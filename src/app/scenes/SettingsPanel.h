#pragma once
// The settings panel and its reset dialog, the same in the main menu and in a level.

namespace holdout {

class GameObject;

// Fills `layer`, a hidden dialog layer named "panel_Setting", with the settings box; its reset
// button opens `resetDialog`. `gridMap` is the level's grid overlay (none in the menu).
void FillSettingsPanel(GameObject& layer, GameObject& resetDialog, GameObject* gridMap);
// Fills `layer`, a hidden dialog layer named "panel_Reset", with the reset question.
void FillResetDialog(GameObject& layer);

}  // namespace holdout
