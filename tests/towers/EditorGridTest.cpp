/*
 * Checks the rounding of coordinates to grid cells, first as a plain function and then as a
 * component that moves its object each frame.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "towers/EditorGrid.h"

namespace holdout::testing {
namespace {

TEST(EditorGridSnap, NearestMultipleAndHalfwayToTheEvenOne) {
    struct Case {
        float value, cell, snapped;
    };
    // The value is divided by the cell, rounded, and multiplied back. 1.25 on 0.5 is 2.5 cells, a
    // tie that goes to the even 2 and gives 1, while 1.3 is 2.6 cells and gives 1.5.
    for (Case c : {Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{-2.5f, 1, -2}, Case{-3.5f, 1, -4}, Case{2.49f, 1, 2},
                   Case{2.51f, 1, 3}, Case{0.75f, 0.5f, 1}, Case{1.25f, 0.5f, 1}, Case{1.3f, 0.5f, 1.5f}})
        EXPECT_FLOAT_EQ(EditorGrid::Snap(c.value, c.cell), c.snapped) << c.value << " on " << c.cell;
}

struct GridObject : EngineFixture {};

TEST_F(GridObject, EveryFrameMovesTheObjectOntoTheGridAndKeepsItsDepth) {
    GameObject& object = scene->CreateObject("Snapped");
    object.transform().SetPosition({2.5f, 3.5f});
    object.transform().SetZ(-0.7f);
    EditorGrid& grid = object.AddComponent<EditorGrid>();
    Frame();
    EXPECT_EQ(object.transform().position(), (Vec2{2, 4}));
    EXPECT_FLOAT_EQ(grid.x, 2);
    EXPECT_FLOAT_EQ(grid.y, 4);
    EXPECT_FLOAT_EQ(grid.z, -0.7f);

    // A second move shows that snapping is repeated and not done once at the start.
    object.transform().SetPosition({-1.4f, 0.6f});
    Frame();
    EXPECT_EQ(object.transform().position(), (Vec2{-1, 1}));
}

}  // namespace
}  // namespace holdout::testing
