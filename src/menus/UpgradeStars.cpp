/*
 * Looks a star's effect up in a fixed table indexed from zero: star 3 reads entry 2, damage 1.5.
 */
#include "menus/UpgradeStars.h"

#include <array>
#include <cassert>

namespace holdout {

StarEffect EffectOfStar(int star) {
    static constexpr std::array<StarEffect, kMaxStars> kEffects{{
        {true, 1.25f}, {false, 0.75f}, {true, 1.5f}, {false, 0.5f}, {true, 1.6f},
    }};
    assert(star >= 1 && star <= kMaxStars);
    return kEffects[static_cast<std::size_t>(star - 1)];
}

}  // namespace holdout
