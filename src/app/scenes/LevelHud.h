#pragma once
// The level's HUD canvas: money, health, score, waves (or the kill target), the final-wave
// notice, level and difficulty, the kill count and clock where the level has them, the
// between-waves countdown, the next-wave button, the play controls, the menu button and the
// tower bar.

namespace holdout {

class Button;
class Control_PlayGame;
class GameObject;
class Label;
class Scene;
struct LevelData;

struct LevelHud {
    GameObject* canvas = nullptr;
    Label *MONEYLabel = nullptr, *healthLabel = nullptr, *scoreIngame = nullptr;
    Label *waveLabel = nullptr, *waveMax = nullptr, *finalwave = nullptr, *Level_Infor = nullptr;
    Label* KilledText = nullptr;        // levels with a kill count only
    Label* timeCount = nullptr;         // timed levels only
    Label* timeBetween2Turn = nullptr;  // the countdown between waves
    Button* btn_NextWave = nullptr;
    Button* btn_Menu = nullptr;
    Control_PlayGame* controls = nullptr;
};

// `grid` is the placement grid the tower bar shows while a tower is dragged (may be null).
LevelHud CreateLevelHud(Scene& scene, const LevelData& level, GameObject* grid);

}  // namespace holdout
