#pragma once
// Gives a new player's tower upgrades their starting values (no stars, every multiplier 1, no
// gems) when its object starts during the first visit, before the level selection ends it. It
// stands in the main menu, started ahead of the level selection.

#include "platform/core/Component.h"

namespace holdout {

class InitMachineInfo final : public Component {
public:
    void Start() override;
};

}  // namespace holdout
