/*
 * Checks where anchors, pivot, offset, scale and canvas size place a rectangle on the screen.
 * Objects hang under the fixture's canvas, get their layout fields set directly and are asked for
 * ScreenRect with no frame in between. Expected numbers are pixels from the bottom-left corner of
 * a 1280 by 720 screen, unless a test sets another size. The last test lets a tween drive the
 * anchored position.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Canvas.h"

namespace holdout::testing {
namespace {

using RectLayout = UiFixture;

void ExpectRect(const Rect& r, Rect want, const std::string& what) {
    EXPECT_NEAR(r.min.x, want.min.x, 0.01f) << what;
    EXPECT_NEAR(r.min.y, want.min.y, 0.01f) << what;
    EXPECT_NEAR(r.max.x, want.max.x, 0.01f) << what;
    EXPECT_NEAR(r.max.y, want.max.y, 0.01f) << what;
}

TEST_F(RectLayout, AnchorsPivotOffsetsAndSizeGiveTheScreenRect) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect want;
    };
    // With stretched anchors sizeDelta is added to the anchored span: 1280 - 40 = 1240 wide and
    // 720 - 20 = 700 high, centred, gives (20, 10) to (1260, 710). With both anchors on one point
    // it is the size itself.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {{540, 310}, {740, 410}}},
        {"moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -50}, {200, 100}, {{640, 260}, {840, 360}}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {{10, 20}, {60, 70}}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 40}, {{1180, 680}, {1280, 720}}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {{20, 10}, {1260, 710}}},
        {"stretched along the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {{0, 660}, {1280, 720}}},
    };
    for (const Case& c : cases) {
        GameObject& o = CreateUiObject(c.what, canvas->transform());
        auto* rt = o.GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->ScreenRect(), c.want, c.what);
    }
}

TEST_F(RectLayout, ScaleActsAboutThePivotOnTheWholeSubtree) {
    GameObject& panel = CreateUiObject("Panel", canvas->transform(), {400, 200});
    panel.GetComponent<RectTransform>()->SetScale({0.5f, 0.5f});
    GameObject& child = CreateUiObject("Child", panel.transform(), {100, 100});
    child.GetComponent<RectTransform>()->anchoredPosition = {100, 0};
    ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {{540, 310}, {740, 410}}, "panel");
    // The parent's 0.5 halves offset and size alike: the centre is 640 + 100 * 0.5 = 690 and the
    // half-width 25, so x runs from 665 to 715. size() stays unscaled.
    ExpectRect(child.GetComponent<RectTransform>()->ScreenRect(), {{665, 335}, {715, 385}}, "child");
    EXPECT_EQ(child.GetComponent<RectTransform>()->size(), (Vec2{100, 100}));
}

TEST_F(RectLayout, CanvasScalesWithTheScreenMatchingWidthOrHeight) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // A match of 1 follows the height (1080 / 720 = 1.5), 0 the width (2340 / 1280). In the 0.5
    // cases both ratios agree.
    for (Case c : {Case{1280, 720, 0.5f, 1}, Case{2560, 1440, 0.5f, 2}, Case{2340, 1080, 1, 1.5f},
                   Case{2340, 1080, 0, 2340.0f / 1280}, Case{1024, 768, 1, 768.0f / 720}}) {
        Screen::SetSize(c.w, c.h);
        canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
    }
    // A phone at 21:9: a box anchored at the right edge stays on screen, sized by the height.
    Screen::SetSize(2520, 1080);
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = 1;
    GameObject& o = CreateUiObject("Right", canvas->transform(), {100, 100});
    auto* rt = o.GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0.5f};
    // The scale of 1080 / 720 = 1.5 makes the box 150 pixels, ending at 2520 and centred on 540.
    ExpectRect(rt->ScreenRect(), {{2370, 465}, {2520, 615}}, "right edge");
    // The size is set by a static call, not through the fixture, so the one that other tests'
    // numbers rest on is put back.
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace holdout::testing

#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace holdout::testing {
namespace {

TEST_F(RectLayout, AnchoredPositionTweensMoveTheRect) {
    engine.AddSystem<TweenSystem>();
    GameObject& panel = CreateUiObject("panel_GameOver", canvas->transform(), {200, 100});
    auto* rt = panel.GetComponent<RectTransform>();
    rt->anchoredPosition = {0, 800};
    Tweens::MoveAnchored(panel, {0, 0}, 0.5f);
    RunFor(0.6);
    EXPECT_NEAR(rt->anchoredPosition.y, 0, 1e-3f);
    // With a RectTransform the tween writes anchoredPosition, and the local position must stay at
    // zero.
    EXPECT_EQ(panel.transform().localPosition(), (Vec2{}));
}

}  // namespace
}  // namespace holdout::testing
