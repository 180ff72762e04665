#pragma once
// The Voltage tower: damage to every enemy in range at each tick.

#include "towers/DamagingAura.h"

namespace holdout {

class AroundShotEnemies final : public DamagingAura {
public:
    // The damage factor at level index 0, 1 and 2.
    static constexpr std::array<float, 3> kLevelFactors{1.0f, 1.4f, 1.8f};

    AroundShotEnemies() : DamagingAura(4, kLevelFactors) {}
};

}  // namespace holdout
