#pragma once
// The ten tower types by their type number, with the template that builds each and the profile
// keys the upgrade shop raises for it. The interval key multiplies a tower's shot interval
// (smaller is faster), the damage key its damage; both are 1 until stars are bought.

#include <span>
#include <string_view>

namespace holdout {

struct TowerType {
    int number;                    // 1 Machine ... 10 Mission
    std::string_view name;         // "Machine"
    std::string_view templateName; // "Tower1_Machine"
    std::string_view intervalKey;  // "Machine1Rate"
    std::string_view damageKey;    // "Machine1Damage"
    std::string_view starKey;      // "StarMachineTower"
    std::string_view title;        // what the screens call it: "MACHINE", "CANNON"
};

std::span<const TowerType> TowerTypes();
// The type with this number, or null outside 1 to 10.
const TowerType* TowerTypeOf(int number);

// The profile's current interval and damage multipliers of a type (1 for an unknown type).
float IntervalFactor(int number);
float DamageFactor(int number);

}  // namespace holdout
