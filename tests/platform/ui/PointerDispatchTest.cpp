/*
 * Drives presses, moves and releases through the event system and checks which object hears of
 * them. Raycasters pick the object under the pointer; a release on the pressed object makes a
 * click, and a move far enough from the press turns the gesture into a drag that ends in a drop.
 * Each pointer id carries its own gesture. InputDriver sits on top: it aims at a given object and
 * returns an empty string, or the reason it could not act.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

using PointerDispatch = UiFixture;

TEST_F(PointerDispatch, ClickReachesTheTopmostActiveRaycastTarget) {
    std::string clicked;
    Button& below = MakeButton("Below", {0, 0});
    Button& above = MakeButton("Above", {50, 0});
    below.onClick.Add([&] { clicked += "below;"; });
    above.onClick.Add([&] { clicked += "above;"; });

    Tap(Px({60, 0}));  // both lie there; the later sibling is drawn on top
    Tap(Px({-90, 0}));  // only the lower one
    above.gameObject().SetActive(false);
    Tap(Px({60, 0}));
    above.gameObject().SetActive(true);
    above.gameObject().GetComponent<Image>()->raycastTarget = false;
    Tap(Px({60, 0}));
    // The upper button gets the first tap. The lower one takes the other three: outside the upper
    // one, with it inactive, and with its image no raycast target.
    EXPECT_EQ(clicked, "above;below;below;below;");

    // A label over a button lets the pointer through; its parent button takes the click.
    GameObject& caption = CreateUiObject("Caption", below.transform(), {200, 80});
    caption.AddComponent<Label>("Play");
    clicked.clear();
    Tap(Px({-90, 0}));
    EXPECT_EQ(clicked, "below;");
}

TEST_F(PointerDispatch, NonInteractableButtonShowsItsLookAndIgnoresThePointer) {
    int clicks = 0, downs = 0;
    Button& b = MakeButton("Zeus", {0, 0});
    b.onClick.Add([&] { ++clicks; });
    b.onPointerDown.Add([&](const PointerEventData&) { ++downs; });
    b.SetInteractable(false);
    Tap(Px({0, 0}));
    EXPECT_EQ(clicks + downs, 0);
    // No frame runs in this test, so the tint has to change within the calls themselves.
    EXPECT_EQ(b.gameObject().GetComponent<Image>()->tint, b.disabledColor);
    b.SetInteractable(true);
    events->PointerDown(kMousePointer, Px({0, 0}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);  // a click needs the release
    EXPECT_EQ(b.gameObject().GetComponent<Image>()->tint, b.pressedColor);
    events->PointerUp(kMousePointer, Px({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.gameObject().GetComponent<Image>()->tint, b.normalColor);
}

TEST_F(PointerDispatch, ReleaseElsewhereIsNoClickAndTouchesAreSeparatePointers) {
    int a = 0, b = 0;
    MakeButton("A", {-300, 0}).onClick.Add([&] { ++a; });
    MakeButton("B", {300, 0}).onClick.Add([&] { ++b; });
    events->PointerDown(kMousePointer, Px({-300, 0}));
    events->PointerUp(kMousePointer, Px({300, 0}));
    EXPECT_EQ(a + b, 0);
    // The two presses overlap and the second finger lifts first; each release must find the press
    // with its own id.
    events->PointerDown(0, Px({-300, 0}));
    events->PointerDown(1, Px({300, 0}));
    events->PointerUp(1, Px({300, 0}));
    events->PointerUp(0, Px({-300, 0}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(PointerDispatch, DragBeginsPastTheThresholdAndDropsOnTheObjectUnderThePointer) {
    std::vector<std::string> journal;
    Button& icon = MakeButton("Icon", {-300, 0});
    Button& slot = MakeButton("Slot", {300, 0});
    icon.onBeginDrag.Add([&](const PointerEventData&) { journal.push_back("begin"); });
    icon.onDrag.Add([&](const PointerEventData& d) { journal.push_back("drag " + std::to_string(int(d.position.x))); });
    icon.onEndDrag.Add([&](const PointerEventData&) { journal.push_back("end"); });
    icon.onClick.Add([&] { journal.push_back("click"); });
    slot.onDrop.Add([&](const PointerEventData& d) { journal.push_back("drop from " + d.pointerDrag->name()); });

    events->PointerDown(kMousePointer, Px({-300, 0}));
    events->PointerMove(kMousePointer, Px({-295, 0}));  // inside the threshold: no drag yet
    events->PointerMove(kMousePointer, Px({0, 0}));
    events->PointerUp(kMousePointer, Px({300, 0}));
    // A move of 5 stays under the threshold; the jump to the centre starts the drag and reports x
    // = 640, half of 1280. The release adds no drag entry: the slot gets its drop, then the icon
    // its end, and no click follows.
    std::vector<std::string> expected{"begin", "drag 640", "drop from Icon", "end"};
    EXPECT_EQ(journal, expected);
}

// A world object under no UI: what a tower slot's collider will be once physics plugs in.
struct FixedWorldHit final : PointerRaycaster {
    GameObject* target = nullptr;
    GameObject* Raycast(Vec2) override { return target; }
    bool isUi() const override { return false; }
};

struct WorldTap final : Component, PointerClickHandler {
    int taps = 0;
    void OnPointerClick(PointerEventData&) override { ++taps; }
};

TEST_F(PointerDispatch, WorldObjectsGetThePointerWhereNoUiElementLies) {
    auto world = std::make_unique<FixedWorldHit>();
    GameObject& slot = scene->CreateObject("Slot");
    auto& tap = slot.AddComponent<WorldTap>();
    world->target = &slot;
    events->AddRaycaster(std::move(world));
    int uiClicks = 0;
    MakeButton("Hud", {0, 300}).onClick.Add([&] { ++uiClicks; });

    // The world raycaster reports a hit for every position, so zero taps here shows that the UI
    // button comes before it.
    Tap(Px({0, 300}));
    EXPECT_EQ(uiClicks, 1);
    EXPECT_EQ(tap.taps, 0);
    EXPECT_TRUE(events->IsPointerOverUi());
    Tap(Px({0, -200}));
    EXPECT_EQ(tap.taps, 1);
    EXPECT_FALSE(events->IsPointerOverUi());
}

TEST_F(PointerDispatch, HandlerThatHidesItsButtonEndsTheGestureSafely) {
    int ups = 0;
    Button& b = MakeButton("Close", {0, 0});
    // The press is still open when its button goes inactive; the release must then reach nobody.
    b.onPointerDown.Add([&](const PointerEventData&) { b.gameObject().SetActive(false); });
    b.onPointerUp.Add([&](const PointerEventData&) { ++ups; });
    Tap(Px({0, 0}));
    // b refers into the object destroyed here and must not be used afterwards. The last tap looks
    // for leftovers of the gesture at the same spot.
    Destroy(b.gameObject());
    Frame();
    Tap(Px({0, 0}));
    EXPECT_EQ(ups, 0);
}

TEST_F(PointerDispatch, BackKeyHoldsForTheFrameItWentDownIn) {
    int raised = 0;
    events->backPressed.Add([&] { ++raised; });
    InputDriver driver(*events);
    EXPECT_EQ(driver.Back(), "");
    EXPECT_TRUE(events->backPressedThisFrame());
    // The next frame drops the flag, and the event is not raised a second time.
    Frame();
    EXPECT_FALSE(events->backPressedThisFrame());
    EXPECT_EQ(raised, 1);
}

TEST_F(PointerDispatch, DriverPressesAtTheCentreAndSaysWhyItCannot) {
    int clicks = 0;
    Button& play = MakeButton("btn_Play", {100, 100});
    play.onClick.Add([&] { ++clicks; });
    InputDriver driver(*events);
    EXPECT_EQ(driver.Pointer("click", play.gameObject(), nullptr), "");
    EXPECT_EQ(clicks, 1);
    // The click above has already released its press, so Up has nothing to work on.
    EXPECT_EQ(driver.Up(play.gameObject()), "up 'btn_Play': no press to release");
    EXPECT_EQ(driver.Down(play.gameObject()), "");
    EXPECT_EQ(driver.Up(play.gameObject()), "");
    EXPECT_EQ(clicks, 2);

    MakeButton("panel_Setting", {100, 100}, {600, 400});
    // The centre is (640 + 100, 360 + 100) = (740, 460). The later sibling spans 600 by 400 around
    // the same point, and the driver refuses rather than click the wrong object.
    EXPECT_EQ(driver.Click(play.gameObject()), "'btn_Play' is covered by 'panel_Setting' at (740, 460)");
    play.gameObject().SetActive(false);
    EXPECT_EQ(driver.Click(play.gameObject()), "'btn_Play' is not active");
    GameObject& off = MakeButton("Off", {2000, 0}).gameObject();
    EXPECT_EQ(driver.Click(off), "'Off' is off screen at (2640, 360)");
    // Still 2: none of the refused clicks reached the button.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace holdout::testing
