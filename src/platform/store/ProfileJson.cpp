#include "platform/store/ProfileJson.h"

#include <charconv>
#include <string>

#include "platform/store/ProfileDatabase.h"

namespace holdout {
namespace {

// The double whose shortest decimal form is the float's, so the printout reads as written.
double ShortestDouble(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double wide = value;
    if (error == std::errc()) std::from_chars(text, end, wide);
    return wide;
}

struct ToJson {
    nlohmann::json operator()(std::int32_t value) const { return value; }
    nlohmann::json operator()(float value) const { return ShortestDouble(value); }
    nlohmann::json operator()(const std::string& value) const { return value; }
};

}  // namespace

nlohmann::json ProfileToJson(const ProfileDatabase& profile) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : profile.entries()) out[key] = std::visit(ToJson{}, value);
    return out;
}

}  // namespace holdout
