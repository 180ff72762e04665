#pragma once
// The bullets whose damage follows a tower type's damage multiplier (the upgrade shop raises it):
// damage = multiplier × base, truncated towards zero, in single precision. Bullets are known by
// their instance name; the first one is spelt with a capital L.

#include <string_view>

namespace holdout {

struct DamageRow {
    std::string_view instanceName;  // "Bullet1_Level1(Clone)"
    int towerType;                  // whose damage multiplier applies
    int base;
};

// The row of a bullet instance, or null when its damage is not in the table.
const DamageRow* DamageRowOf(std::string_view instanceName);

// The damage a bullet of that name deals now: from the table, else its `configured` damage.
int TableDamage(std::string_view instanceName, int configured);

}  // namespace holdout
