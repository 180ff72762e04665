/*
 * Checks how a paged scroll view settles on a page, first through the plain search for the nearest
 * point and then on a real view. Build makes the view, its content and the page buttons, and runs
 * one frame so the snap points exist. The tests then press buttons or report drags, let time run,
 * and compare the normalized scroll position with the expected page. LitPage turns the highlights
 * into one number, which also exposes two lit at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menus/ScrollRectSnap.h"
#include "platform/core/Time.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"

namespace holdout {
namespace {

// 0.25 lies exactly between 0 and 0.5 and must give index 0, while 0.26 gives 1. Positions outside
// the range go to the end points, and an empty list gives 0.
TEST(FindNearest, PicksTheClosestPointAndKeepsTheLowerOnATie) {
    struct Case {
        std::vector<float> points;
        float position;
        int nearest;
    };
    const Case cases[] = {
        {{0, 0.5f, 1}, 0.25f, 0}, {{0, 0.5f, 1}, 0.26f, 1}, {{0, 0.5f, 1}, 0.75f, 1}, {{0, 0.5f, 1}, 1.4f, 2},
        {{0, 0.5f, 1}, -3, 0},    {{}, 0.7f, 0},            {{0.2f}, 0.9f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollRectSnap::FindNearest(c.position, c.points), c.nearest) << c.position;
}

// `screens` pages of 600 units in a 600-unit view, with ten page buttons and their highlights.
struct Paged : testing::UiFixture {
    ScrollRect* scroll = nullptr;
    ScrollRectSnap* snap = nullptr;
    std::vector<Button*> pageButtons;
    std::vector<GameObject*> lit;

    void Build(int screens) {
        GameObject& view = CreateUiObject("ScrollView", canvas->transform(), {600, 300});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->vertical = false;
        // Ten pages make 6000 units of content in a 600-unit view, which leaves 5400 to scroll;
        // one page leaves none.
        GameObject& row = CreateUiObject("Content", view.transform(), {600.0f * screens, 300});
        RectTransform* content = row.GetComponent<RectTransform>();
        // Anchor and pivot sit on the left edge, so the content reaches out to the right from the
        // view's first page.
        content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
        scroll->SetContent(content);
        snap = &view.AddComponent<ScrollRectSnap>();
        snap->screens = screens;
        // Ten buttons are made whatever the number of screens, which lets a test press one that
        // has no page.
        for (int i = 0; i < 10; ++i) {
            Button& button = MakeButton("Page" + std::to_string(i + 1), {-270.0f + 60 * i, -250}, {50, 50});
            GameObject& on = CreateUiObject("On", button.gameObject().transform());
            on.SetActive(false);
            pageButtons.push_back(&button);
            lit.push_back(&on);
            snap->buttonRectOff.emplace_back(&button);
            snap->buttonRectOn.emplace_back(&on);
        }
        Frame();
    }
    int LitPage() const {
        // Starts at -1 for none lit. Once the value is -2 it stays there, as a third lit button no
        // longer finds -1.
        int page = -1;
        for (int i = 0; i < 10; ++i)
            if (lit[i]->activeSelf()) page = page == -1 ? i : -2;  // -2: more than one lit
        return page;
    }
};

TEST_F(Paged, TenPagesSitAtEvenStepsFromZeroToOne) {
    Build(10);
    ASSERT_EQ(snap->points.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(snap->points[i], i / 9.0f) << i;
    EXPECT_EQ(LitPage(), 0);
}

TEST_F(Paged, APageButtonGlidesThereAndLightsOnlyItsButton) {
    Build(10);
    pageButtons[6]->Press();
    Frame();
    // One frame after the press the view must be on its way, neither still at 0 nor already at 6 /
    // 9.
    float early = scroll->horizontalNormalizedPosition();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 6 / 9.0f);
    RunFor(3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 6 / 9.0f, 1e-3f);
    EXPECT_EQ(LitPage(), 6);
}

TEST_F(Paged, TheEndOfADragSnapsToTheNearestPageAndADragStopsTheGlide) {
    Build(10);
    scroll->SetHorizontalNormalizedPosition(0.40f);  // between pages 3 (0.333) and 4 (0.444), nearer 4
    // 0.40 is 0.067 from page 3 but only 0.044 from page 4, counting pages from 0.
    snap->DragEnd();
    RunFor(3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 4 / 9.0f, 1e-3f);

    pageButtons[9]->Press();
    Frame();
    // The drag comes one frame into the glide to the last page; if the glide went on, the position
    // would change during the next second.
    snap->OnDrag();
    float held = scroll->horizontalNormalizedPosition();
    RunFor(1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), held);
}

TEST_F(Paged, OnePageSitsAtZeroAndButtonsWithoutAPageDoNothing) {
    Build(1);
    ASSERT_EQ(snap->points.size(), 1u);
    EXPECT_EQ(snap->points[0], 0) << "one page leaves nothing to divide";
    // The fourth button asks for index 3 where only index 0 exists, so neither the position nor
    // the lit page may change.
    pageButtons[3]->Press();
    RunFor(1);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_EQ(LitPage(), 0);
}

}  // namespace
}  // namespace holdout
