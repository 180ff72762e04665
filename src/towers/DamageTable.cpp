/*
 * Finds a bullet's base damage by instance name in a fixed table and scales it by the factor of
 * its tower type. The factor is asked for on each call and not stored here. Names outside the
 * table keep their configured damage unscaled.
 */
#include "towers/DamageTable.h"

#include <algorithm>
#include <array>

#include "towers/TowerTypes.h"

namespace holdout {
namespace {

// Names must match in full, including case and the "(Clone)" suffix. The array size is fixed, so
// change the 18 along with the rows: too many do not compile, too few leave blank entries.
constexpr std::array<DamageRow, 18> kRows{{
    {"Bullet1_Level1(Clone)", 1, 8},        {"Bullet1_level2(Clone)", 1, 11},       {"Bullet1_level3(Clone)", 1, 14},
    {"Bullet3_level1(Clone)", 3, 24},       {"Bullet3_level2(Clone)", 3, 35},       {"Bullet3_level3(Clone)", 3, 45},
    {"Bullet5_level1(Clone)", 5, 60},       {"Bullet5_level2(Clone)", 5, 84},       {"Bullet5_level3(Clone)", 5, 90},
    {"Bullet8_level1(Clone)", 8, 20},       {"Bullet8_level2(Clone)", 8, 27},       {"Bullet8_level3(Clone)", 8, 35},
    {"Bullet10_level1(Clone)", 10, 120},    {"Bullet10_level2(Clone)", 10, 150},    {"Bullet10_level3(Clone)", 10, 180},
    {"Bullet7Canon_level1(Clone)", 7, 50},  {"Bullet7Canon_level2(Clone)", 7, 65},  {"Bullet7Canon_level3(Clone)", 7, 80},
}};

}  // namespace

// The pointer leads into the constant table and stays valid for the whole run.
const DamageRow* DamageRowOf(std::string_view instanceName) {
    auto it = std::find_if(kRows.begin(), kRows.end(), [instanceName](const DamageRow& r) { return r.instanceName == instanceName; });
    return it == kRows.end() ? nullptr : &*it;
}

int TableDamage(std::string_view instanceName, int configured) {
    const DamageRow* row = DamageRowOf(instanceName);
    if (!row) return configured;
    // For base 11 and a factor of 1.5 this is 16.5, and the cast drops the fraction to give 16.
    float damage = DamageFactor(row->towerType) * static_cast<float>(row->base);
    return static_cast<int>(damage);
}

}  // namespace holdout
