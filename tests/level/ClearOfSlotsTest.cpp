#include <gtest/gtest.h>

#include <vector>

#include "level/ClearOfSlots.h"
#include "platform/core/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout::testing {
namespace {

constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kBottomLeft{0, 0};

// On a 1280 x 720 screen with the camera at size 5 (72 pixels a world unit, one pixel a canvas
// unit), a slot of radius 0.625 at (5, -3.5) lies around (1000, 108): 45 pixels whole, 40 a
// finger's half. A 200 x 80 button stands on spots around it.
struct Keeper : EngineFixture {
    RectTransform* button = nullptr;
    ClearOfSlots* keeper = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1280, 720);
        GameObject& camera = scene->CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>().SetOrthographicSize(5);
        GameObject& slot = scene->CreateObject("Slot1");
        slot.transform().SetLocalPosition({5, -3.5f});
        GameObject& canvas = CreateCanvas(*scene, "HUD");
        button = CreateUiObject("btn_NextWave", canvas.transform(), {200, 80}).GetComponent<RectTransform>();
        keeper = &canvas.AddComponent<ClearOfSlots>();
        keeper->slots = {&slot};
        keeper->slotRadius = 0.625f;
    }
};

TEST_F(Keeper, TakesTheFirstSpotThatLeavesTheSlotWholeElseAFingersReachElseItsFirst) {
    const ClearOfSlots::Spot over{kBottomRight, {-280, 108}};     // on the slot's middle
    const ClearOfSlots::Spot rim{kBottomRight, {-423, 108}};      // 43 pixels from it: over the rim only
    const ClearOfSlots::Spot clear{kBottomLeft, {150, 60}};
    const ClearOfSlots::Spot offScreen{kBottomLeft, {50, 60}};    // half off the left edge
    struct Case {
        const char* what;
        std::vector<ClearOfSlots::Spot> spots;
        std::size_t taken;
    };
    const Case cases[] = {
        {"a clear spot after one over the slot", {over, clear}, 1},
        {"a clear spot beats an earlier one over the rim", {over, rim, clear}, 2},
        {"over the rim beats over the middle", {over, rim}, 1},
        {"nothing clear: the first", {offScreen, over}, 0},
    };
    for (const Case& c : cases) {
        keeper->parts = {{button, c.spots, {}}};
        Screen::SetSize(1280, 721);  // a new screen places again
        Frame();
        Screen::SetSize(1280, 720);
        Frame();
        EXPECT_EQ(button->anchoredPosition, c.spots[c.taken].offset) << c.what;
        EXPECT_EQ(button->anchorMin, c.spots[c.taken].anchor) << c.what;
    }
}

TEST_F(Keeper, ALaterPartKeepsClearOfAnEarlierOne) {
    RectTransform* other = CreateUiObject("ZeusBtn", button->transform().parent()->gameObject().transform(), {104, 104})
                               .GetComponent<RectTransform>();
    const ClearOfSlots::Spot corner{kBottomLeft, {150, 60}};
    const ClearOfSlots::Spot beside{kBottomLeft, {330, 60}};
    keeper->parts = {{button, {corner}, {}}, {other, {corner, beside}, {}}};
    Frame();
    EXPECT_EQ(button->anchoredPosition, corner.offset);
    EXPECT_EQ(other->anchoredPosition, beside.offset);
}

// A bar (a point) with two halves of 100 x 80 side by side, on spots 360 and 300 pixels right
// of the bottom middle: over the slot's middle at the bar's height, clear of it higher up.
TEST_F(Keeper, APartThatCoversASlotOnEverySpotMovesItsPiecesApart) {
    Transform& canvas = button->transform().parent()->gameObject().transform();
    RectTransform* bar = CreateUiObject("Bar", canvas, {0, 0}).GetComponent<RectTransform>();
    auto half = [&](const char* name, float x) {
        RectTransform* point = CreateUiObject(name, bar->transform(), {0, 0}).GetComponent<RectTransform>();
        CreateUiObject("Button", point->transform(), {100, 80}).GetComponent<RectTransform>()->anchoredPosition = {x, 0};
        return point;
    };
    RectTransform* left = half("Left", -50);
    RectTransform* right = half("Right", 50);
    const Vec2 bottom{0.5f, 0};
    auto along = [&](float step) {
        std::vector<ClearOfSlots::Spot> spots;
        for (int k = 0; k < 8; ++k) spots.push_back({bottom, {step * static_cast<float>(k), 0}});
        return spots;
    };
    struct Case {
        const char* what;
        float barY;  // where the bar stands
        Vec2 leftAt, rightAt;
    };
    const Case cases[] = {
        {"over the slot: each half moves off it", 108, {-100, 0}, {100, 0}},
        {"clear of it: the halves stay together", 300, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        left->anchoredPosition = right->anchoredPosition = {500, 500};  // wherever a last placing left them
        keeper->parts = {{bar, {{bottom, {360, c.barY}}, {bottom, {300, c.barY}}}, {{left, along(-100), {}}, {right, along(100), {}}}}};
        Screen::SetSize(1280, 721);
        Frame();
        Screen::SetSize(1280, 720);
        Frame();
        EXPECT_EQ(bar->anchoredPosition, Vec2(360, c.barY)) << c.what;
        EXPECT_EQ(left->anchoredPosition, c.leftAt) << c.what;
        EXPECT_EQ(right->anchoredPosition, c.rightAt) << c.what;
    }
}

}  // namespace
}  // namespace holdout::testing
