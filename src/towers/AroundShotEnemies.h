#pragma once
// The Voltage tower: damage to every enemy in range at each tick.

#include "towers/DamagingAura.h"

namespace holdout {

class AroundShotEnemies final : public DamagingAura {
public:
    AroundShotEnemies() : DamagingAura(4, {1.0f, 1.4f, 1.8f}) {}
};

}  // namespace holdout
