#pragma once
// What a pointer handler learns about the pointer: where it is, where it went down and which
// objects took its press and its drag. Screen points are pixels from the bottom-left, y up.

#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"

namespace holdout {

// The mouse is pointer -1; touches use their finger's index from 0.
using PointerId = int;
constexpr PointerId kMousePointer = -1;

struct PointerEventData {
    PointerId pointerId = kMousePointer;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;                 // since the previous event of this pointer
    ObjectRef pointerEnter;     // the object the raycast hit last
    ObjectRef pointerPress;     // the object that took the press
    ObjectRef pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool overUi = false;        // the last hit was a UI element, not a world collider
    int clickCount = 0;
};

}  // namespace holdout
