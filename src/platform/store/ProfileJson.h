#pragma once
// Every stored key of a profile as one JSON object, keys in sorted order: integers and floats as
// numbers (a float printed as its shortest exact form, 0.1 rather than 0.10000000149), texts as
// strings.

#include <nlohmann/json.hpp>

namespace holdout {

class ProfileDatabase;

nlohmann::json ProfileToJson(const ProfileDatabase& profile);

}  // namespace holdout
