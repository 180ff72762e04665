#pragma once
// One tower type's part of the upgrade shop: its profile keys and the objects that show its stars.

#include <array>
#include <functional>
#include <string>

#include "menus/UpgradeStars.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class Label;

struct TowerUpgrade {
    std::string starKey;    // "StarMachineTower": stars bought, a whole float 0 to 5
    std::string damageKey;  // "Machine1Damage"
    std::string rateKey;    // "Machine1Rate"
    // Markers over the stars not yet bought: the first s are hidden when s stars are owned.
    std::array<ObjectRef, kMaxStars> star;
    // Button i buys star i + 1; only the one for the next star shows.
    std::array<Ref<Button>, kMaxStars> upgrade;
    ObjectRef full;         // shown once all five stars are bought
    Ref<Label> coinPays;    // the gem price of the next star
    // Shows what the type does with `stars` stars and what the next one changes (scene words).
    std::function<void(int stars)> showFacts;
};

}  // namespace holdout
