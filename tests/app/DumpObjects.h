#pragma once
// Reading a driver dump's objects: the first active one whose path ends in a suffix or that has a
// name, and its text.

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

inline const nlohmann::json* Named(const nlohmann::json& dump, const std::string& name) {
    for (const nlohmann::json& o : dump["objects"])
        if (o["name"] == name && o["active"] == true) return &o;
    return nullptr;
}

// "<hidden>" when the object is not active or has no text.
inline std::string TextOf(const nlohmann::json* o) {
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : "<hidden>";
}

inline std::string Text(const nlohmann::json& dump, const std::string& suffix) { return TextOf(Object(dump, suffix)); }
inline std::string NamedText(const nlohmann::json& dump, const std::string& name) { return TextOf(Named(dump, name)); }

}  // namespace holdout::testing
