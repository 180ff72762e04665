#pragma once
// What a tower costs to build, read from its template before any instance exists: the tower
// bar shows it and the slot controller tests the level money against it.

#include <optional>
#include <string_view>

namespace holdout {

// The cost of the template's first level record; none when the pool has no such template or it
// carries no level records.
std::optional<int> BuildingPrice(std::string_view templateName);

}  // namespace holdout
