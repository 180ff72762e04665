#pragma once
// The parts the victory and defeat screens add to their boxes: the results table by tower type
// and the recap of what reached the goal with its hint.

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

namespace ui {

// The table, its top centre at `top` in `box` (centre-relative), 420 wide.
void AddResultsTable(GameObject& box, Vec2 top);
// The recap under a heading, its top centre at `top`, 400 wide; the hint across the box at `hintAt`.
void AddLeakRecap(GameObject& box, Vec2 top, Vec2 hintAt);

}  // namespace ui
}  // namespace holdout
