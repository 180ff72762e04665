#pragma once
// A JSON picture of the running game for tests and bots: scene, clocks, every object (path, name,
// active, position, and label text / interactable where the object has them), the profile and the
// last log lines.

#include <string>

#include <nlohmann/json.hpp>

namespace holdout {

nlohmann::ordered_json MakeDump();
// Writes the dump; returns an error text or "".
std::string WriteDump(const std::string& path);

}  // namespace holdout
