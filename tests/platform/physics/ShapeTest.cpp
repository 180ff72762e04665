/*
 * Checks the shape geometry by itself, with no engine or scene: overlap between circles and boxes,
 * bounds and containment of a turned box, and the distance at which a segment enters a shape.
 * Boxes are given by centre, half sides and degrees.
 */
#include <gtest/gtest.h>

#include "platform/physics/Shape2D.h"

namespace holdout {
namespace {

TEST(Shape2D, OverlapsAcrossKinds) {
    struct Case {
        const char* name;
        Shape2D a, b;
        bool overlap;
    };
    // The turned unit box has its corner at about 1.414 on the x axis. A box starting at 2.5 - 1 =
    // 1.5 therefore misses it, while one starting at 2.3 - 1 = 1.3 overlaps.
    const Case cases[] = {
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.5f, 0}, 1), false},
        {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
        {"circle near box corner", Shape2D::Circle({1.6f, 1.6f}, 0.5f), Shape2D::Box({0, 0}, {1, 1}, 0), false},
        {"circle on box edge", Shape2D::Circle({1.5f, 0}, 0.5f), Shape2D::Box({0, 0}, {1, 1}, 0), true},
        {"circle by turned box", Shape2D::Circle({1.3f, 0}, 0.1f), Shape2D::Box({0, 0}, {1, 1}, 45), true},
        {"boxes crossed", Shape2D::Box({0, 0}, {2, 0.1f}, 0), Shape2D::Box({0, 0}, {2, 0.1f}, 90), true},
        {"turned boxes corner gap", Shape2D::Box({0, 0}, {1, 1}, 45), Shape2D::Box({2.5f, 0}, {1, 1}, 0), false},
        {"turned boxes corner in", Shape2D::Box({0, 0}, {1, 1}, 45), Shape2D::Box({2.3f, 0}, {1, 1}, 0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlap) << c.name;
        // Overlap must not depend on argument order, so mixed kinds are tried both ways round.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Shape2D, BoundsAndPointsOfATurnedBox) {
    // A quarter turn swaps the half sides to 0.5 across and 2 up, giving x from 0.5 to 1.5 and y
    // from -1 to 3.
    Shape2D box = Shape2D::Box({1, 1}, {2, 0.5f}, 90);
    Aabb b = box.Bounds();
    EXPECT_NEAR(b.min.x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.max.y, 3.0f, 1e-5f);
    EXPECT_TRUE(box.Contains({1, 2.9f}));
    EXPECT_FALSE(box.Contains({2.9f, 1}));
}

TEST(Shape2D, SegmentEntryDistances) {
    Vec2 right{1, 0};
    EXPECT_NEAR(*SegmentEntry(Shape2D::Circle({5, 0}, 1), {0, 0}, right, 10), 4.0f, 1e-5f);
    EXPECT_NEAR(*SegmentEntry(Shape2D::Box({5, 0}, {1, 1}, 0), {0, 0}, right, 10), 4.0f, 1e-5f);
    EXPECT_EQ(*SegmentEntry(Shape2D::Circle({0, 0}, 1), {0, 0}, right, 10), 0.0f) << "starts inside";
    // The circle's near edge is at 5 - 1 = 4, just past the segment's end at 3.9.
    EXPECT_FALSE(SegmentEntry(Shape2D::Circle({5, 0}, 1), {0, 0}, right, 3.9f)) << "too short";
    EXPECT_FALSE(SegmentEntry(Shape2D::Circle({-5, 0}, 1), {0, 0}, right, 10)) << "behind the start";
}

}  // namespace
}  // namespace holdout
