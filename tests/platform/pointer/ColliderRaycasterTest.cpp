/*
 * Checks which object gets a click when world colliders, a masked layer and UI compete for the
 * pointer. The fixture sets up a headless front end, 2D physics, a collider raycaster and a
 * camera. Each test places its objects, runs one frame, then clicks through an InputDriver. An
 * empty result from Click means the target got the click; otherwise the text names what lies over
 * it.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerHandlers.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/pointer/ColliderRaycaster.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

struct Tappable : Component, PointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

constexpr int kSensorLayer = 9;  // triggers that only sense the world, never the pointer

struct WorldPointer : testing::EngineFixture {
    void SetUp() override {
        EngineFixture::SetUp();
        AddHeadlessFrontEnd(engine);
        engine.AddSystem<Physics2D>();
        // The mask has every bit set but bit 9, so only the sensor layer is closed to the pointer.
        AddColliderRaycaster(engine, ~(1u << kSensorLayer));
        scene->CreateObject("Main Camera").AddComponent<Camera>();
    }
    Tappable& Slot(const char* name, Vec2 at) {
        GameObject& slot = scene->CreateObject(name);
        slot.transform().SetPosition(at);
        slot.AddComponent<CircleCollider2D>(0.5f);
        return slot.AddComponent<Tappable>();
    }
};

TEST_F(WorldPointer, ACollidersObjectTakesTheTapWhereNoUiIs) {
    Tappable& left = Slot("SlotLeft", {-3, 0});
    Tappable& right = Slot("SlotRight", {3, 0});
    Frame();
    InputDriver input(*engine.GetSystem<EventSystem>());
    EXPECT_EQ(input.Click(right.gameObject()), "");
    EXPECT_EQ(right.clicks, 1);
    EXPECT_EQ(left.clicks, 0);
}

TEST_F(WorldPointer, ASensorOnAMaskedLayerLetsTheTapThroughToTheSlotBelow) {
    Tappable& slot = Slot("Slot", {0, 0});
    Tappable& sensor = Slot("Range", {0.3f, 0});  // newer, so it would be on top
    // The two centres are 0.3 apart, so the circles overlap at the slot's centre and only the
    // layer decides between them.
    sensor.gameObject().SetLayer(kSensorLayer);
    Frame();
    InputDriver input(*engine.GetSystem<EventSystem>());
    EXPECT_EQ(input.Click(slot.gameObject()), "");
    EXPECT_EQ(slot.clicks, 1);
    EXPECT_EQ(sensor.clicks, 0);
}

TEST_F(WorldPointer, UiAboveTheColliderKeepsThePointer) {
    Tappable& slot = Slot("Slot", {0, 0});
    GameObject& canvas = CreateCanvas(*scene, "Canvas");
    GameObject& panel = CreateUiObject("Panel", canvas.transform());
    panel.GetComponent<RectTransform>()->Stretch();
    int buttonClicks = 0;
    panel.AddComponent<Image>();
    panel.AddComponent<Button>().onClick.Add([&] { ++buttonClicks; });
    Frame();
    InputDriver input(*engine.GetSystem<EventSystem>());
    // The refused click must not press the button either: its counter stands at 1 after both
    // clicks, which is the second one alone.
    EXPECT_NE(input.Click(slot.gameObject()).find("covered by 'Panel'"), std::string::npos);
    EXPECT_EQ(input.Click(panel), "");
    EXPECT_EQ(slot.clicks, 0);
    EXPECT_EQ(buttonClicks, 1);
}

}  // namespace
}  // namespace holdout
