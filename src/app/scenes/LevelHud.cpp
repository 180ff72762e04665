#include "app/scenes/LevelHud.h"

#include "app/scenes/LevelTowerBar.h"
#include "app/scenes/UiParts.h"
#include "level/ClearOfSlots.h"
#include "level/Control_PlayGame.h"
#include "level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "scenekit/Backdrop.h"

namespace holdout {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
// The plates down the left: two rows of them, leaving the top middle to the wave ribbon.
constexpr float kPlateWidth = 160;
constexpr float kPlateX[3] = {92, 260, 428};
constexpr float kRow1 = -38;
constexpr float kRow2 = -96;
// The middle of the room between the top row's plates and the buttons on the right, whatever
// the screen's width.
constexpr float kBoardX = 20;
constexpr float kBoardWidth = 400;

// An icon and its value on a dark plate.
Label& Counter(const char* plate, Transform& hud, Vec2 offset, const char* icon, const char* label) {
    GameObject& back = ui::Panel(plate, hud, {kTopLeft, offset, {kPlateWidth, 52}}, "ui/panel_dark");
    ui::Panel("Icon", back.transform(), {{0, 0.5f}, {26, 0}, {36, 36}}, icon);
    Label& value = ui::Text(label, back.transform(), {{0, 0.5f}, {100, 0}, {104, 46}}, "", 28);
    value.alignment = TextAlign::MiddleLeft;
    return value;
}

// Health and money on the top row; the score, and on a timed level the kills and the clock, below.
void AddCounters(LevelHud& hud, Transform& canvas) {
    hud.healthLabel = &Counter("HealthPlate", canvas, {kPlateX[0], kRow1}, "icons/heart", "healthLabel");
    hud.MONEYLabel = &Counter("MoneyPlate", canvas, {kPlateX[1], kRow1}, "icons/coin", "MONEYLabel");
    hud.scoreIngame = &Counter("ScorePlate", canvas, {kPlateX[0], kRow2}, "icons/trophy", "scoreIngame");
}

// The ribbon with the wave (or, counting in, "ENEMIES COMING..."); on a timed level the kill
// count with its target and the clock on plates of their own under the counters.
void AddWaveBoard(LevelHud& hud, Transform& canvas, const LevelData& level) {
    GameObject& board = ui::Panel("WaveBoard", canvas, {kTop, {kBoardX, -42}, {kBoardWidth, 70}}, "ui/title_ribbon");
    bool timed = level.timed();
    hud.waveLabel = &ui::Text("waveLabel", board.transform(), {kCentre, {timed ? 0.0f : -40.0f, 4}, {timed ? 300.0f : 150.0f, 50}}, "", 30);
    if (!timed) hud.waveLabel->alignment = TextAlign::MiddleRight;
    hud.finalwave = &ui::Text("finalwave", board.transform(), {kCentre, {0, 4}, {330, 50}}, "", 26, ui::kGold);
    // The level and difficulty on a plate like the counters', readable on any ground.
    GameObject& caption = ui::Panel("LevelPlate", canvas, {kTopRight, {-136, -106}, {256, 36}}, "ui/panel_dark");
    hud.Level_Infor = &ui::Text("Level_Infor", caption.transform(), {kCentre, {0, 1}, {240, 30}}, "", 21);
    if (!timed) {
        hud.waveMax = &ui::Text("waveMax", board.transform(), {kCentre, {88, 4}, {110, 50}}, "", 30);
        hud.waveMax->alignment = TextAlign::MiddleLeft;
    }
    if (level.KilledText) {
        GameObject& plate = ui::Panel("KillPlate", canvas, {kTopLeft, {kPlateX[1] + 35, kRow2}, {kPlateWidth + 70, 52}}, "ui/panel_dark");
        ui::Panel("Icon", plate.transform(), {{0, 0.5f}, {24, 0}, {30, 30}}, "icons/skull");
        hud.KilledText = &ui::Text("KilledText", plate.transform(), {{0, 0.5f}, {98, 0}, {116, 44}}, "", 24);
        hud.KilledText->alignment = TextAlign::MiddleRight;
        if (timed) {
            // The kill target stands beside the kill count.
            hud.waveMax = &ui::Text("waveMax", plate.transform(), {{0, 0.5f}, {192, 0}, {66, 44}}, "", 24, ui::kGold);
            hud.waveMax->alignment = TextAlign::MiddleLeft;
        }
    }
    if (timed) {
        GameObject& spot = ui::Part("ClockPlate", canvas, {kTopLeft, {kPlateX[2] + 70, kRow2}, {kPlateWidth, 52}});
        GameObject& plate = ui::Panel("Plate", spot.transform(), {kCentre, {}, {kPlateWidth, 52}}, "ui/panel_dark");
        hud.timeCount = &ui::Text("timeCount", spot.transform(), {{0, 0.5f}, {108, 0}, {90, 44}}, "", 28, ui::kGold);
        // The caption and the plate come and go with the clock.
        Label& caption = ui::Text("text_Time", hud.timeCount->gameObject().transform(), {{0, 0.5f}, {-28, 0}, {56, 40}}, "TIME", 17);
        caption.alignment = TextAlign::MiddleLeft;
        hud.timeCount->gameObject().AddComponent<Backdrop>().plate = &plate;
        hud.timeCount->gameObject().SetActive(false);  // shown when the count-in ends
        plate.SetActive(false);
    }
}

// While the next wave is held back: what it brings and the seconds left; the next-wave button.
void AddWaveControls(LevelHud& hud, Transform& canvas) {
    // It lies over the field for a few seconds: see-through, and the taps go through to the slots.
    GameObject& strip = ui::Panel("panel_WavePreview", canvas, {kTop, {kBoardX, -160}, {600, 62}}, "ui/panel_dark", Color::Rgb(255, 255, 255, 215));
    strip.GetComponent<Image>()->raycastTarget = false;
    strip.SetActive(false);
    Label& caption = ui::Text("text_NextWave", strip.transform(), {{0, 0.5f}, {98, 0}, {164, 40}}, "NEXT WAVE IN", 21);
    caption.alignment = TextAlign::MiddleRight;
    hud.timeBetween2Turn = &ui::Text("timeBetween2Turn", strip.transform(), {{0, 0.5f}, {208, 0}, {48, 48}}, "", 34, ui::kGold);
    hud.timeBetween2Turn->gameObject().SetActive(false);
    hud.wavePreview = &strip;
    for (int k = 0; k < LevelHud::kPreviewKinds; ++k) {
        auto at = static_cast<std::size_t>(k);
        GameObject& kind = ui::Part("Kind" + std::to_string(k + 1), strip.transform(), {{0, 0.5f}, {290 + 88.0f * static_cast<float>(k), 0}, {84, 56}});
        hud.previewArt[at] = ui::Panel("Art", kind.transform(), {{0, 0.5f}, {24, 0}, {48, 48}}, "").GetComponent<Image>();
        hud.previewArt[at]->raycastTarget = false;
        hud.previewCount[at] = &ui::Text("text_Count", kind.transform(), {{0, 0.5f}, {66, 0}, {40, 30}}, "", 20, ui::kLightText);
        kind.SetActive(false);
    }
    // Where it stands is chosen with the slots in view (KeepOffSlots); the bottom-right corner first.
    hud.btn_NextWave = &ui::CaptionButton("btn_NextWave", canvas, {kBottomRight, {-130, 56}, {220, 80}}, "ui/button_orange", "NEXT WAVE");
    // The caption a little smaller than a button's usual, clear of the rounded ends.
    ui::CaptionOf(*hud.btn_NextWave).fontSize = 29;
}

// Each pair lies on one spot: normal speed over double speed, resume over pause. The spots are
// 80 units apart, a finger's width on a phone.
void AddPlayControls(LevelHud& hud, Transform& canvas, GameObject* grid) {
    Control_PlayGame& controls = canvas.gameObject().AddComponent<Control_PlayGame>();
    controls.btn_x2 = &ui::IconButton("btn_x2", canvas, {kTopRight, {-280, -46}, {72, 72}}, "speed");
    controls.btn_x1 = &ui::IconButton("btn_x1", canvas, {kTopRight, {-280, -46}, {72, 72}}, "play", "menu/button_round_green");
    controls.btn_pause = &ui::IconButton("btn_pause", canvas, {kTopRight, {-200, -46}, {72, 72}}, "pause");
    controls.btn_play = &ui::IconButton("btn_play", canvas, {kTopRight, {-200, -46}, {72, 72}}, "play", "menu/button_round_green");
    controls.btn_Setting = &ui::IconButton("btn_Setting", canvas, {kTopRight, {-120, -46}, {72, 72}}, "settings");
    controls.btn_x1->gameObject().SetActive(false);
    controls.btn_play->gameObject().SetActive(false);
    // The bar slides away while a tower is dragged; the spot it slides from is chosen (KeepOffSlots).
    GameObject& spot = ui::Part("TowerBarSpot", canvas, {kBottom, {}, {0, 0}});
    CreateTowerBar(spot.transform(), controls.Gun_play, controls.barGroups, grid);
    hud.towerBar = &spot;
    hud.towerBarHalves = {controls.barGroups[0].Get(), controls.barGroups[1].Get()};
    hud.controls = &controls;
    hud.btn_Menu = &ui::IconButton("btn_Menu", canvas, {kTopRight, {-40, -46}, {64, 64}}, "back", "menu/button_round_red");
}

// The spots of the bottom parts, best first: the tower bar in the middle or moved aside; NEXT WAVE
// in a bottom corner or beside a full tower bar; the lightning beside NEXT WAVE, above it, or in
// whichever corner is left.
const std::vector<ClearOfSlots::Spot> kTowerBarSpots{{kBottom, {0, 0}},    {kBottom, {-60, 0}},  {kBottom, {60, 0}},
                                                     {kBottom, {-120, 0}}, {kBottom, {120, 0}},  {kBottom, {-180, 0}},
                                                     {kBottom, {180, 0}},  {kBottom, {-240, 0}}, {kBottom, {240, 0}}};
// Where the whole bar covers a slot on every spot, its halves move along the bottom edge, each
// the least it can and, for the first half, leftwards first.
std::vector<ClearOfSlots::Spot> HalfSpots(float step) {
    std::vector<ClearOfSlots::Spot> spots{{kBottom, {0, 0}}};
    for (int k = 1; k <= 24; ++k)
        for (float side : {step, -step}) spots.push_back({kBottom, {side * static_cast<float>(k), 0}});
    return spots;
}
const std::vector<ClearOfSlots::Spot> kNextWaveSpots{
    {kBottomRight, {-130, 56}}, {kBottomLeft, {130, 56}}, {kBottom, {390, 56}}, {kBottom, {-390, 56}}};
const std::vector<ClearOfSlots::Spot> kLightningSpots{
    {kBottomRight, {-320, 100}}, {kBottomRight, {-80, 190}}, {kBottomRight, {-80, 100}}, {kBottomLeft, {80, 100}},
    {kBottomLeft, {320, 100}},   {kBottomLeft, {80, 190}},   {kBottom, {330, 100}},      {kBottom, {-330, 100}}};

GameObject* Child(GameObject& canvas, const char* name) {
    Transform* found = canvas.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

// A second-row plate: where it is, where the kill plate would stand, or beside the wave ribbon's
// right end.
std::vector<ClearOfSlots::Spot> PlateSpots(const GameObject& plate) {
    const RectTransform& rect = *plate.GetComponent<RectTransform>();
    float width = rect.sizeDelta.x;
    return {{kTopLeft, rect.anchoredPosition},
            {kTopLeft, {kPlateX[1] - kPlateWidth / 2 + width / 2, kRow2}},
            {kTop, {kBoardX + kBoardWidth / 2 + 8 + width / 2, kRow1}}};
}

}  // namespace

void KeepOffSlots(const LevelHud& hud, GameObject& lightning, const std::vector<GameObject*>& slots, float slotRadius) {
    ClearOfSlots& keeper = hud.canvas->AddComponent<ClearOfSlots>();
    // The second row's kill and clock plates move aside, or up beside the wave ribbon where a wide
    // screen leaves room, off the slots the field's top row brings under them. They go first: the
    // tower bar looks ahead only to the bottom parts after it.
    for (const char* name : {"KillPlate", "ClockPlate"})
        if (GameObject* plate = Child(*hud.canvas, name)) keeper.parts.push_back({plate->GetComponent<RectTransform>(), PlateSpots(*plate), {}});
    std::vector<ClearOfSlots::Part> halves{{hud.towerBarHalves[0]->GetComponent<RectTransform>(), HalfSpots(-30), {}},
                                           {hud.towerBarHalves[1]->GetComponent<RectTransform>(), HalfSpots(30), {}}};
    keeper.parts.push_back({hud.towerBar->GetComponent<RectTransform>(), kTowerBarSpots, halves});
    keeper.parts.push_back({hud.btn_NextWave->gameObject().GetComponent<RectTransform>(), kNextWaveSpots, {}});
    keeper.parts.push_back({lightning.GetComponent<RectTransform>(), kLightningSpots, {}});
    for (const char* name : {"WaveBoard", "HealthPlate", "MoneyPlate", "ScorePlate", "LevelPlate", "btn_x2", "btn_pause", "btn_Setting", "btn_Menu"})
        if (GameObject* still = Child(*hud.canvas, name)) keeper.fixed.push_back(still->GetComponent<RectTransform>());
    keeper.slots.assign(slots.begin(), slots.end());
    keeper.slotRadius = slotRadius;
}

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
