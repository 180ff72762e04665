#pragma once
// One stored profile value: a 32-bit signed integer, a 32-bit float or a text.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace holdout {

using ProfileValue = std::variant<std::int32_t, float, std::string>;

// The type a key carries; None for a key that is absent or not known.
enum class ProfileType { None, Int, Float, Text };

inline ProfileType TypeOf(const ProfileValue& value) {
    switch (value.index()) {
        case 0: return ProfileType::Int;
        case 1: return ProfileType::Float;
        default: return ProfileType::Text;
    }
}

inline std::string_view TypeName(ProfileType type) {
    switch (type) {
        case ProfileType::Int: return "integer";
        case ProfileType::Float: return "float";
        case ProfileType::Text: return "text";
        case ProfileType::None: break;
    }
    return "none";
}

}  // namespace holdout
