/*
 * Holds the easing curves to numbers: Evaluate is checked at known points, at and beyond its ends,
 * and by a fine scan for how far the back curves pass their target. The last test covers
 * ParseEase, which turns a data name into a curve.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Ease.h"

namespace holdout {
namespace {

TEST(Ease, MatchesPennerCurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The curves mirror each other: InBack at 0.5 is 1 - 1.0876975 = -0.0876975, and InOutBack at
    // 0.25 and 0.75 add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::OutBack, 0.2f, 0.7058022f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveLandsOnItsEndsAndClampsProgress) {
    for (Ease e : {Ease::Linear, Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f) << int(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f) << int(e);
        EXPECT_EQ(Evaluate(e, -2), Evaluate(e, 0)) << int(e);
        EXPECT_EQ(Evaluate(e, 3), Evaluate(e, 1)) << int(e);
    }
}

TEST(Ease, BackCurvesOvershootByTenPercent) {
    float outPeak = 0, inDip = 0, inOutPeak = 0;
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        outPeak = std::max(outPeak, Evaluate(Ease::OutBack, t));
        inDip = std::min(inDip, Evaluate(Ease::InBack, t));
        inOutPeak = std::max(inOutPeak, Evaluate(Ease::InOutBack, t));
    }
    EXPECT_NEAR(outPeak, 1.1f, 1e-3f);
    EXPECT_NEAR(inDip, -0.1f, 1e-3f);
    EXPECT_NEAR(inOutPeak, 1.1f, 1e-3f);
}

TEST(Ease, ParsesDataNames) {
    EXPECT_EQ(ParseEase("outBack"), Ease::OutBack);
    EXPECT_EQ(ParseEase("inOutBack"), Ease::InOutBack);
    // Names are case-sensitive, and an unknown one gives nullopt, not a default curve.
    EXPECT_EQ(ParseEase("OutBack"), std::nullopt);
}

}  // namespace
}  // namespace holdout
