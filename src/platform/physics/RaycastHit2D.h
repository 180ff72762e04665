#pragma once

#include "platform/core/Vec2.h"

namespace holdout {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          // where the segment first meets the collider (its start, when inside)
    float distance = 0;  // world units from the segment's start
};

}  // namespace holdout
