#pragma once
// The level's part of the driver's dump: each tower's numbers and target priority beside its
// object, and the level's results (by tower type, what reached the goal, the level's own kill
// count and health) for the checks that the screens add up.

#include <optional>

#include <nlohmann/json.hpp>

namespace holdout {

class GameObject;

// {"type": 1, "level": 2, "priority": "first", "damage": 1240.5, "kills": 12, "spent": 160} for
// a tower ("priority" only for the towers that shoot one enemy at a time); none for any other object.
std::optional<nlohmann::ordered_json> DescribeTower(const GameObject& object);

// {"kills": 31, "health": -1, "byType": [{"type": 1, "title": "MACHINE", "damage": ..., "kills": ...,
//  "spent": ...}], "leaks": [{"wave": 3, "enemy": "2Enemy"}]}, waves counted from 1 as the screens
// show them; none outside a level.
std::optional<nlohmann::ordered_json> DescribeLevelResults();

}  // namespace holdout
