#pragma once
// The parts the victory and defeat screens add to their boxes: the results table by tower type
// and the recap of what reached the goal with its hint.

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

namespace ui {

// The table, centred on `centre` in `box` (from the box's centre), 400 wide.
void AddResultsTable(GameObject& box, Vec2 centre);
// The recap under a heading, centred on `centre`, 385 wide; the hint across the box at `hintAt`.
void AddLeakRecap(GameObject& box, Vec2 centre, Vec2 hintAt);

}  // namespace ui
}  // namespace holdout
