#pragma once
// The Tesla tower: the Voltage tower's aura on the Tesla's own profile keys.

#include "towers/DamagingAura.h"

namespace holdout {

class AroundShotEnemies1 final : public DamagingAura {
public:
    AroundShotEnemies1() : DamagingAura(9, {1.0f, 1.4f, 1.8f}) {}
};

}  // namespace holdout
