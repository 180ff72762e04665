#pragma once
// The Tesla tower: the Voltage tower's aura on the Tesla's own profile keys.

#include "towers/DamagingAura.h"

namespace holdout {

class AroundShotEnemies1 final : public DamagingAura {
public:
    // The damage factor at level index 0, 1 and 2.
    static constexpr std::array<float, 3> kLevelFactors{1.0f, 1.4f, 1.8f};

    AroundShotEnemies1() : DamagingAura(9, kLevelFactors) {}
};

}  // namespace holdout
