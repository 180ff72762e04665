#pragma once
// What a tower costs to build and how far it reaches, read from its template before any instance
// exists: the tower bar shows the price, the slot controller tests the level money against it,
// and a dragged tower shows its range.

#include <optional>
#include <string_view>

namespace holdout {

// The cost of the template's first level record; none when the pool has no such template or it
// carries no level records.
std::optional<int> BuildingPrice(std::string_view templateName);
// The range its range indicator shows (world units); none as above.
std::optional<float> TemplateRange(std::string_view templateName);

}  // namespace holdout
