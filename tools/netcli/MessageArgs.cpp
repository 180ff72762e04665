/*
 * Take hands out the first parameter with the key and removes it, so a repeated key stays among
 * the rest; only the first error is kept.
 */
#include "MessageArgs.h"

#include <algorithm>

namespace holdout {

ParamValue MessageArgs::Take(const std::string& key, const char* option) {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const RequestParam& p) { return p.key == key; });
    if (it == params_.end()) {
        if (error_.empty()) error_ = std::string("this message needs ") + option + " " + key + "=...";
        return {};
    }
    ParamValue value = std::move(it->value);
    params_.erase(it);
    return value;
}

std::string MessageArgs::Text(const std::string& key) { return ParamText(Take(key, "--param")); }

// A text value for this key is an error even if it spells a number; any failure gives 0.
std::int32_t MessageArgs::Int(const std::string& key) {
    ParamValue value = Take(key, "--int-param");
    if (auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (HasValue(value) && error_.empty()) error_ = "give " + key + " with --int-param";
    return 0;
}

}  // namespace holdout
