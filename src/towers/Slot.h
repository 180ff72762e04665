#pragma once
// A slot's drop target. Its first child, when present, is the dragged item that built the
// slot's tower: it marks the slot as taken until the tower is sold.

#include "platform/core/Component.h"
#include "platform/input/PointerHandlers.h"

namespace holdout {

class Slot final : public Component, public DropHandler {
public:
    // A tower item released here builds its tower when the slot is free and the money covers it.
    void OnDrop(PointerEventData& data) override;

    // The item parked here, or null.
    GameObject* item() const;

    int value = 0;  // this slot's index
};

}  // namespace holdout
