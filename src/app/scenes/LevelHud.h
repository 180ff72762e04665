#pragma once
// The level's HUD canvas: money, health, score, waves, the final-wave notice, level and
// difficulty, the kill count with its target and the clock where the level has them, the strip
// that shows the next wave and its countdown, the next-wave button, the play controls, the menu
// button and the tower bar.

#include <array>
#include <vector>

namespace holdout {

class Button;
class Image;
class Control_PlayGame;
class GameObject;
class Label;
class Scene;
struct LevelData;

struct LevelHud {
    static constexpr int kPreviewKinds = 4;  // enemy kinds the wave preview has room for

    GameObject* canvas = nullptr;
    Label *MONEYLabel = nullptr, *healthLabel = nullptr, *scoreIngame = nullptr;
    Label *waveLabel = nullptr, *waveMax = nullptr, *finalwave = nullptr, *Level_Infor = nullptr;
    Label* KilledText = nullptr;        // levels with a kill count only
    Label* timeCount = nullptr;         // timed levels only
    Label* timeBetween2Turn = nullptr;  // the countdown between waves, in the wave preview
    GameObject* wavePreview = nullptr;
    std::array<Image*, kPreviewKinds> previewArt{};
    std::array<Label*, kPreviewKinds> previewCount{};
    Button* btn_NextWave = nullptr;
    Button* btn_Menu = nullptr;
    GameObject* towerBar = nullptr;  // the spot the tower bar stands on
    std::array<GameObject*, 2> towerBarHalves{};  // its two groups of buttons, moved apart where the whole bar covers slots
    Control_PlayGame* controls = nullptr;
};

// `grid` is the placement grid the tower bar shows while a tower is dragged (may be null).
LevelHud CreateLevelHud(Scene& scene, const LevelData& level, GameObject* grid);

// Keeps the tower bar, NEXT WAVE, the lightning button and the kill and clock plates off the slots
// (markers with their radius in world units) on whatever screen the level is played.
void KeepOffSlots(const LevelHud& hud, GameObject& lightning, const std::vector<GameObject*>& slots, float slotRadius);

}  // namespace holdout
