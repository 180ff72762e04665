#include "paysandbox/sandbox/ReceivedParams.h"

#include <algorithm>
#include <charconv>

namespace holdout::paysandbox {

std::optional<std::string> ReceivedParams::Find(const std::string& key) const {
    for (const auto& [name, value] : items_)
        if (name == key) return value;
    return std::nullopt;
}

std::string ReceivedParams::Get(const std::string& key, const std::string& fallback) const {
    return Find(key).value_or(fallback);
}

int ReceivedParams::GetInt(const std::string& key, int fallback) const {
    const std::string text = Get(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string ReceivedParams::Fingerprint() const {
    std::vector<Item> sorted;
    for (const auto& item : items_)
        if (item.first != "timestamp") sorted.push_back(item);
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    // Lengths first, so that no value can imitate a parameter boundary.
    for (const auto& [key, value] : sorted)
        text += std::to_string(key.size()) + ":" + key + std::to_string(value.size()) + ":" + value + ";";
    return text;
}

}  // namespace holdout::paysandbox
