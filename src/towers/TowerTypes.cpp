/*
 * Holds the fixed table of tower types and reads the profile's multipliers through it. A type
 * number is first turned into a table row, and the row's key is then looked up in the profile
 * store on each call, so no multiplier is cached here.
 */
#include "towers/TowerTypes.h"

#include <array>

#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

// Rows must stay in number order without gaps, because TowerTypeOf finds a row by position and
// does not look at its number. Name and title may differ: type 7 is "Canon" by name and "CANNON"
// on screen.
constexpr std::array<TowerType, 10> kTypes{{
    {1, "Machine", "Tower1_Machine", "Machine1Rate", "Machine1Damage", "StarMachineTower", "MACHINE"},
    {2, "Ice", "Tower2_Ice", "Machine2Rate", "Machine2Damage", "StarIce", "ICE"},
    {3, "Laser", "Tower3_Laser", "Machine3Rate", "Machine3Damage", "StarLase", "LASER"},
    {4, "Voltage", "Tower4_Voltage", "Machine4Rate", "Machine4Damage", "StarVoltage", "VOLTAGE"},
    {5, "Reaper", "Tower5_Reaper", "Machine5Rate", "Machine5Damage", "StarReaper", "REAPER"},
    {6, "Toxic", "Tower6_Toxic", "Machine6Rate", "Machine6Damage", "StarToxic", "TOXIC"},
    {7, "Canon", "Tower7_Canon", "Machine7Rate", "Machine7Damage", "StarCanon", "CANNON"},
    {8, "Tobber", "Tower8_Tobber", "Machine8Rate", "Machine8Damage", "StarTobber", "TOBBER"},
    {9, "Tesla", "Tower9_Tesla", "Machine9Rate", "Machine9Damage", "StarTesla", "TESLA"},
    {10, "Mission", "Tower10_Mission", "Machine10Rate", "Machine10Damage", "StarMission", "MISSION"},
}};

// A profile that never ran its first-run block has no multipliers yet: they start at 1.
float Factor(std::string_view key) { return ProfileStore::ReadFloat(key, 1.0f); }

}  // namespace

std::span<const TowerType> TowerTypes() { return kTypes; }

const TowerType* TowerTypeOf(int number) {
    // Keeps the index below within the table: 10 reads row 9, while 0 and 11 give null.
    if (number < 1 || number > static_cast<int>(kTypes.size())) return nullptr;
    return &kTypes[static_cast<std::size_t>(number - 1)];
}

float IntervalFactor(int number) {
    const TowerType* type = TowerTypeOf(number);
    return type ? Factor(type->intervalKey) : 1.0f;
}

float DamageFactor(int number) {
    const TowerType* type = TowerTypeOf(number);
    return type ? Factor(type->damageKey) : 1.0f;
}

}  // namespace holdout
