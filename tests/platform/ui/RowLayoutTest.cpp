/*
 * Checks that a row places its active children at a fixed spacing from its first position, and
 * closes or reopens gaps on the next frame when a child is hidden or shown.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/RowLayout.h"

namespace holdout::testing {
namespace {

using RowLayoutTest = UiFixture;

TEST_F(RowLayoutTest, ShownChildrenCloseUpInSiblingOrder) {
    GameObject& row = CreateUiObject("Row", canvas->transform(), {600, 100});
    RowLayout& layout = row.AddComponent<RowLayout>();
    layout.first = {-200, 10};
    layout.spacing = 150;
    std::vector<RectTransform*> items;
    for (const char* name : {"A", "B", "C", "D"}) items.push_back(CreateUiObject(name, row.transform()).GetComponent<RectTransform>());
    items[1]->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(items[0]->anchoredPosition, (Vec2{-200, 10}));
    // With B hidden, C takes the second place, -200 + 150 = -50, and D the third.
    EXPECT_EQ(items[2]->anchoredPosition, (Vec2{-50, 10}));
    EXPECT_EQ(items[3]->anchoredPosition, (Vec2{100, 10}));
    items[1]->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(items[1]->anchoredPosition, (Vec2{-50, 10}));
    // B is back in its sibling place, so D is fourth: -200 + 3 * 150 = 250.
    EXPECT_EQ(items[3]->anchoredPosition, (Vec2{250, 10}));
}

}  // namespace
}  // namespace holdout::testing
