#pragma once
// The level's tower bar from the loadout ("NumberGun"): five characters, 'a' for tower 10,
// '1' to '9' for towers 1 to 9, '0' for an empty loadout slot.

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace holdout {

// The tower numbers (1 to 10) of the loadout, in loadout order, each once; anything but the
// loadout's characters, or past its five, adds nothing.
std::vector<int> LoadoutTowers(std::string_view numberGun);

// Shows button n - 1 for every tower n of the loadout and hides the others; the shown ones
// stand side by side, centred, in loadout order. With two `groups` (points where the buttons'
// parent stands) the first half of the shown buttons, rounded up, goes on the first and the
// rest on the second, in the same places, so that the groups can be moved apart.
void ShowTowerBar(std::span<const ObjectRef> buttons, std::string_view numberGun, std::span<const ObjectRef> groups = {});

}  // namespace holdout
