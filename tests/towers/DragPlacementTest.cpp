// What the player sees while dragging a tower from the tower bar: the preview snaps onto the
// slot under the pointer and shows green only where the tower could be built, the placement grid
// shows while dragging when the setting asks for it, and a preview nobody took is put away.
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/pointer/ColliderRaycaster.h"
#include "platform/render/Camera.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "towers/Control.h"
#include "towers/DragHandeler.h"
#include "towers/PlaceTower.h"
#include "towers/Slot.h"
#include "towers/TapLayers.h"
#include "towers/TowerFixture.h"

namespace holdout::testing {
namespace {

constexpr Vec2 kFreeSlot{-2, 0};
constexpr Vec2 kTakenSlot{2, 0};
constexpr Vec2 kGround{0, 3};

struct DragPlacement : TowerFixture {
    GameObject* grid = nullptr;
    GameObject* icon = nullptr;
    Control* control = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override {
        TowerFixture::SetUp();
        AddHeadlessFrontEnd(engine);
        events = engine.GetSystem<EventSystem>();
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        ProfileStore::WriteInt("Grid", 1);
        grid = &scene->CreateObject("GridMap");
        grid->SetActive(false);
        CreateControl();
        CreateIcon();
        Frame();
    }

    GameObject& CreateSlot(int index, Vec2 at) {
        GameObject& marker = scene->CreateObject("Slot" + std::to_string(index + 1));
        marker.transform().SetPosition(at);
        marker.AddComponent<PlaceTower>().index = index;
        GameObject& drop = scene->CreateObject("SlotUI", &marker.transform());
        drop.AddComponent<CircleCollider2D>(0.6f).SetTrigger(true);
        drop.AddComponent<Slot>().value = index;
        return marker;
    }
    void CreateControl() {
        GameObject& object = scene->CreateObject("Control");
        object.SetActive(false);
        control = &object.AddComponent<Control>();
        for (int i = 0; i < 2; ++i) {
            GameObject& marker = CreateSlot(i, i == 0 ? kFreeSlot : kTakenSlot);
            control->tower.emplace_back(&marker);
            control->towerUI.emplace_back(&marker.transform().GetChild(0)->gameObject());
        }
        control->template_Tower = {"Tower1_Machine"};
        control->gameManager = gm;
        object.SetActive(true);
        // The taken slot holds the item that built its tower.
        scene->CreateObject("Item", &control->towerUI[1]->transform());
    }
    void CreateIcon() {
        GameObject& canvas = CreateCanvas(*scene, "HUD");
        GameObject& bar = CreateUiObject("panel_Gun", canvas.transform(), {0, 0});
        icon = &CreateUiObject("Gun1", bar.transform(), {100, 100});
        icon->AddComponent<Image>();  // what the pointer hits
        DragHandeler& drag = icon->AddComponent<DragHandeler>();
        drag.panel_Gun = &bar;
        drag.GridMap = grid;
    }

    static Vec2 ScreenOf(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    Vec2 IconScreen() const { return icon->GetComponent<RectTransform>()->ScreenRect().centre(); }

    // Presses the icon and drags the pointer to `world`, holding it there.
    GameObject* DragTo(Vec2 world) {
        events->PointerDown(kMousePointer, IconScreen());
        events->PointerMove(kMousePointer, IconScreen() + Vec2{0, 40});
        events->PointerMove(kMousePointer, ScreenOf(world));
        return DragHandeler::itemBeingDragged.Get();
    }
    static bool Green(GameObject& preview) { return preview.transform().Find("SideBlue")->gameObject().activeSelf(); }
    static bool Red(GameObject& preview) { return preview.transform().Find("SideRed")->gameObject().activeSelf(); }
};

TEST_F(DragPlacement, ThePreviewIsGreenOnlyOverAFreeSlot) {
    // A tower whose range covers the free slot: its range trigger must not count on the ray.
    Spawn("Tower1_Machine", kFreeSlot + Vec2{1, 0});
    struct Case {
        const char* where;
        Vec2 at;
        Vec2 snapsTo;
        bool green;
    };
    const Case cases[] = {
        {"free slot", kFreeSlot + Vec2{0.3f, 0.2f}, kFreeSlot, true},
        {"taken slot", kTakenSlot, kTakenSlot, false},
        {"ground", kGround, kGround, false},
    };
    for (const Case& c : cases) {
        GameObject* preview = DragTo(c.at);
        ASSERT_NE(preview, nullptr) << c.where;
        EXPECT_EQ(Green(*preview), c.green) << c.where;
        EXPECT_EQ(Red(*preview), !c.green) << c.where;
        EXPECT_NEAR(preview->transform().position().x, c.snapsTo.x, 0.01f) << c.where;
        EXPECT_NEAR(preview->transform().position().y, c.snapsTo.y, 0.01f) << c.where;
        EXPECT_TRUE(grid->activeSelf()) << "the grid shows while dragging (" << c.where << ")";
        events->PointerUp(kMousePointer, ScreenOf(c.at));
        EXPECT_FALSE(preview->activeSelf()) << "nobody built with it (" << c.where << ")";
        EXPECT_FALSE(grid->activeSelf()) << c.where;
        Frame();
    }
}

TEST_F(DragPlacement, AnEnemyOverTheSlotMakesItRed) {
    Standing("1Enemy", kFreeSlot);
    Frame();
    GameObject* preview = DragTo(kFreeSlot);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(Red(*preview));
    EXPECT_FALSE(Green(*preview));
}

// Enemies take no taps: a tap on a tower that an enemy is passing over still reaches its slot.
TEST_F(DragPlacement, ATapGoesThroughAnEnemyToTheSlotBeneath) {
    AddColliderRaycaster(engine, PointerLayers());
    Standing("1Enemy", kTakenSlot);
    Frame();
    events->PointerDown(kMousePointer, ScreenOf(kTakenSlot));
    events->PointerUp(kMousePointer, ScreenOf(kTakenSlot));
    EXPECT_EQ(control->index, 1);
}

// "Grid" 2 shows the grid for the whole level, 0 never: a drag leaves it as it was.
TEST_F(DragPlacement, OnlyTheWhileDraggingSettingTouchesTheGrid) {
    for (int setting : {0, 2}) {
        ProfileStore::WriteInt("Grid", setting);
        grid->SetActive(setting == 2);
        DragTo(kFreeSlot);
        EXPECT_EQ(grid->activeSelf(), setting == 2) << setting;
        events->PointerUp(kMousePointer, ScreenOf(kGround));
        EXPECT_EQ(grid->activeSelf(), setting == 2) << setting;
        Frame();
    }
}

// A second finger while a tower is dragged (a two-finger touch, the other hand on the screen)
// changes nothing: the drag goes on, and the tower is built where the first finger lets go.
TEST_F(DragPlacement, ASecondFingerDoesNotBreakTheDrag) {
    AddColliderRaycaster(engine, PointerLayers());
    constexpr PointerId kFirst = 0, kSecond = 1;
    events->PointerDown(kFirst, IconScreen());
    events->PointerMove(kFirst, IconScreen() + Vec2{0, 40});
    GameObject* preview = DragHandeler::itemBeingDragged.Get();
    ASSERT_NE(preview, nullptr);
    events->PointerDown(kSecond, IconScreen());
    events->PointerMove(kSecond, IconScreen() + Vec2{60, 60});
    events->PointerMove(kSecond, ScreenOf(kGround));
    events->PointerUp(kSecond, ScreenOf(kGround));
    EXPECT_EQ(DragHandeler::itemBeingDragged.Get(), preview) << "still the first finger's drag";
    EXPECT_TRUE(preview->activeInHierarchy());
    events->PointerMove(kFirst, ScreenOf(kFreeSlot));
    events->PointerUp(kFirst, ScreenOf(kFreeSlot));
    EXPECT_EQ(static_cast<int>(control->towerUI[0]->transform().childCount()), 1) << "the free slot took the tower";
}

}  // namespace
}  // namespace holdout::testing
