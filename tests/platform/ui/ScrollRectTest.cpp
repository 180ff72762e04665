/*
 * Drives a horizontal scroll view with simulated pointer events and checks where its content ends
 * up. The fixture builds the view, a masked viewport holding a wide row of buttons that count
 * their clicks, and Swipe turns a drag into pointer events with frames between them. The tests
 * read the content's anchored x, which runs from 0 at the start of the row down to -1200 at its
 * end.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

namespace holdout::testing {
namespace {

// A 600 x 200 viewport over a 1800-unit wide row of level buttons.
struct ScrollFixture : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& view = CreateUiObject("ScrollView", canvas->transform(), {600, 200});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->vertical = false;
        GameObject& row = CreateUiObject("Content", view.transform(), {1800, 200});
        content = row.GetComponent<RectTransform>();
        // Anchor and pivot sit on the left edge, so the anchored x is the scroll offset itself.
        // The range is 1800 - 600 = 1200 units.
        content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
        scroll->SetContent(content);
        for (int i = 0; i < 9; ++i) {
            Button& b = MakeButton("Level" + std::to_string(i + 1), {0, 0}, {180, 180}, &row.transform());
            auto* rt = b.gameObject().GetComponent<RectTransform>();
            rt->anchorMin = rt->anchorMax = {0, 0.5f};
            rt->anchoredPosition = {100.0f + 200 * i, 0};
            b.onClick.Add([this] { ++clicks; });
        }
    }
    // Moves in equal steps with a frame after each. No frame follows the release, so a caller
    // reads the position before any glide or spring has acted.
    void Swipe(float fromX, float toX, int steps = 6) {
        events->PointerDown(0, Px({fromX, 0}));
        for (int i = 1; i <= steps; ++i) {
            events->PointerMove(0, Px({fromX + (toX - fromX) * i / steps, 0}));
            Frame();
        }
        events->PointerUp(0, Px({toX, 0}));
    }
};

using ScrollView = ScrollFixture;

TEST_F(ScrollView, DragOverButtonsScrollsWithoutClicking) {
    Swipe(200, -100);  // the first 50-pixel step only starts the drag
    EXPECT_EQ(clicks, 0);
    // Six steps of -50 less the first one make -250.
    EXPECT_NEAR(content->anchoredPosition.x, -250, 0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 250.0f / 1200, 0.001f);
    // Canvas x -250 is 50 into the viewport and, with the row scrolled by 250, 300 into the row:
    // the centre of Level2.
    Tap(Px({-250, 0}));  // a plain tap still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollView, NormalisedPositionsAndMaskedHits) {
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition.x, -1200, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
    scroll->SetHorizontalNormalizedPosition(0);
    // Level 5 lies right of the viewport: the mask hides it from the pointer.
    EXPECT_EQ(events->Raycast(Px({-300 + 900, 0})), nullptr);
    // The viewport's left edge is at canvas x -300, and Level1's centre lies 100 to the right of
    // it.
    EXPECT_EQ(events->Raycast(Px({-300 + 100, 0}))->name(), "Level1");
}

TEST_F(ScrollView, ElasticOvershootSpringsBackAndClampedStops) {
    Swipe(-200, 200);  // pull the start of the row inwards
    float stretched = content->anchoredPosition.x;
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 400);  // the rubber band gives less than the finger moved
    // The spring works over frames, so it needs time to bring the row back.
    RunFor(1);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.5f);

    scroll->movementType = MovementType::Clamped;
    Swipe(-200, 200);
    // No time is run here: clamped content must already be at its limit when the finger lifts.
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.01f);
}

TEST_F(ScrollView, InertiaGlidesOnAfterAFlickUnlessTurnedOff) {
    Swipe(100, -200, 3);
    float released = content->anchoredPosition.x;
    Frames(10);
    EXPECT_LT(content->anchoredPosition.x, released - 10);
    // Ends the first glide, so that the second half measures only its own swipe.
    scroll->StopMovement();
    scroll->inertia = false;
    Swipe(100, -100, 3);
    released = content->anchoredPosition.x;
    Frames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, released);
}

}  // namespace
}  // namespace holdout::testing
