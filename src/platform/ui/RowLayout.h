#pragma once
// Lines up the active children in a row, left to right in sibling order: the first at `first`,
// each next one `spacing` canvas units further right. Hiding a child closes its gap.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace holdout {

class RowLayout final : public Component {
public:
    void LateUpdate() override;

    Vec2 first;          // anchored position of the first active child
    float spacing = 100;
};

}  // namespace holdout
