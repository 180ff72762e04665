#pragma once
// Reading a driver dump's objects: the first active one whose path ends in a suffix, and its text.

#include <string>

#include <nlohmann/json.hpp>

namespace holdout::testing {

inline const nlohmann::json* Object(const nlohmann::json& dump, const std::string& suffix) {
    for (const nlohmann::json& o : dump["objects"]) {
        std::string path = o["path"];
        if (o["active"] == true && (path == suffix || path.ends_with("/" + suffix))) return &o;
    }
    return nullptr;
}

// "<hidden>" when no such object is active or it has no text.
inline std::string Text(const nlohmann::json& dump, const std::string& suffix) {
    const nlohmann::json* o = Object(dump, suffix);
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : "<hidden>";
}

}  // namespace holdout::testing
