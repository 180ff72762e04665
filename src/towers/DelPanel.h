#pragma once
// The level's background catcher: a tap on the ground, away from every slot and control,
// closes the slot panel and takes the range indicator away.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/input/PointerHandlers.h"

namespace holdout {

class DelPanel final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override;

    Vec2 posOut;  // where the panel goes
};

}  // namespace holdout
