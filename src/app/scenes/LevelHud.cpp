#include "app/scenes/LevelHud.h"

#include "app/scenes/LevelTowerBar.h"
#include "app/scenes/UiParts.h"
#include "level/Control_PlayGame.h"
#include "level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottomRight{1, 0};

// An icon and its value on a dark plate.
Label& Counter(const char* plate, Transform& hud, Vec2 offset, const char* icon, const char* label) {
    GameObject& back = ui::Panel(plate, hud, {kTopLeft, offset, {190, 58}}, "ui/panel_dark");
    ui::Panel("Icon", back.transform(), {{0, 0.5f}, {32, 0}, {42, 42}}, icon);
    Label& value = ui::Text(label, back.transform(), {{0, 0.5f}, {118, 0}, {130, 50}}, "", 30);
    value.alignment = TextAlign::MiddleLeft;
    return value;
}

void AddCounters(LevelHud& hud, Transform& canvas) {
    hud.healthLabel = &Counter("HealthPlate", canvas, {110, -40}, "icons/heart", "healthLabel");
    hud.MONEYLabel = &Counter("MoneyPlate", canvas, {310, -40}, "icons/coin", "MONEYLabel");
    hud.scoreIngame = &Counter("ScorePlate", canvas, {510, -40}, "icons/trophy", "scoreIngame");
}

void AddWaveBoard(LevelHud& hud, Transform& canvas, const LevelData& level) {
    GameObject& board = ui::Panel("WaveBoard", canvas, {kTop, {90, -44}, {300, 70}}, "ui/title_ribbon");
    hud.waveLabel = &ui::Text("waveLabel", board.transform(), {kCentre, {-40, 4}, {150, 50}}, "", 30);
    hud.waveLabel->alignment = TextAlign::MiddleRight;
    hud.waveMax = &ui::Text("waveMax", board.transform(), {kCentre, {88, 4}, {110, 50}}, "", 30);
    hud.waveMax->alignment = TextAlign::MiddleLeft;
    hud.finalwave = &ui::Text("finalwave", board.transform(), {kCentre, {0, 4}, {290, 50}}, "", 28, ui::kGold);
    hud.Level_Infor = &ui::Text("Level_Infor", canvas, {kTop, {90, -96}, {300, 32}}, "", 22);
    if (level.KilledText) hud.KilledText = &ui::Text("KilledText", canvas, {kTopLeft, {110, -100}, {190, 40}}, "", 26, ui::kGold);
    if (level.timed()) {
        hud.timeCount = &ui::Text("timeCount", canvas, {kTopLeft, {310, -100}, {190, 40}}, "", 30, ui::kGold);
        hud.timeCount->gameObject().SetActive(false);  // shown when the count-in ends
    }
}

void AddWaveControls(LevelHud& hud, Transform& canvas) {
    hud.timeBetween2Turn = &ui::Text("timeBetween2Turn", canvas, {kCentre, {0, 120}, {200, 120}}, "", 96, ui::kGold);
    hud.timeBetween2Turn->gameObject().SetActive(false);
    hud.btn_NextWave = &ui::CaptionButton("btn_NextWave", canvas, {kBottomRight, {-130, 60}, {220, 74}}, "ui/button_orange", "NEXT WAVE");
}

// Each pair lies on one spot: normal speed over double speed, resume over pause.
void AddPlayControls(LevelHud& hud, Transform& canvas, GameObject* grid) {
    Control_PlayGame& controls = canvas.gameObject().AddComponent<Control_PlayGame>();
    controls.btn_x2 = &ui::IconButton("btn_x2", canvas, {kTopRight, {-270, -46}, {72, 72}}, "speed");
    controls.btn_x1 = &ui::IconButton("btn_x1", canvas, {kTopRight, {-270, -46}, {72, 72}}, "play", "ui/button_green");
    controls.btn_pause = &ui::IconButton("btn_pause", canvas, {kTopRight, {-190, -46}, {72, 72}}, "pause");
    controls.btn_play = &ui::IconButton("btn_play", canvas, {kTopRight, {-190, -46}, {72, 72}}, "play", "ui/button_green");
    controls.btn_Setting = &ui::IconButton("btn_Setting", canvas, {kTopRight, {-110, -46}, {72, 72}}, "settings");
    controls.btn_x1->gameObject().SetActive(false);
    controls.btn_play->gameObject().SetActive(false);
    CreateTowerBar(canvas, controls.Gun_play, grid);
    hud.controls = &controls;
    hud.btn_Menu = &ui::IconButton("btn_Menu", canvas, {kTopRight, {-40, -46}, {64, 64}}, "back", "ui/button_red");
}

}  // namespace

LevelHud CreateLevelHud(Scene& scene, const LevelData& level, GameObject* grid) {
    LevelHud hud;
    GameObject& canvas = CreateCanvas(scene, "HUD");
    canvas.SetActive(false);  // the play controls wake once the tower bar is in place
    hud.canvas = &canvas;
    AddCounters(hud, canvas.transform());
    AddWaveBoard(hud, canvas.transform(), level);
    AddWaveControls(hud, canvas.transform());
    AddPlayControls(hud, canvas.transform(), grid);
    canvas.SetActive(true);
    return hud;
}

}  // namespace holdout
