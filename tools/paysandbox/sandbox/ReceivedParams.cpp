/*
 * Looks up, converts, compares and checks the parameters of one request, kept as name and value
 * pairs in the order they were added. Get and GetInt go through Find and so share its choice among
 * repeated names, while Fingerprint and NotUtf8 walk the whole list.
 */
#include "paysandbox/sandbox/ReceivedParams.h"

#include <algorithm>
#include <charconv>

namespace holdout::paysandbox {

// A linear search from the front: when a name was added twice, the first value wins.
std::optional<std::string> ReceivedParams::Find(const std::string& key) const {
    for (const auto& [name, value] : items_)
        if (name == key) return value;
    return std::nullopt;
}

std::string ReceivedParams::Get(const std::string& key, const std::string& fallback) const {
    return Find(key).value_or(fallback);
}

// The whole text must be a number that fits an int: "12" gives 12, while "", "12x", "+5" and an
// overflowing value give `fallback`.
int ReceivedParams::GetInt(const std::string& key, int fallback) const {
    const std::string text = Get(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// A parameter name=paypal becomes "4:name6:paypal;". Repeated names all stay in, and sorting by
// name, then value, makes the order of arrival irrelevant.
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

std::optional<std::string> ReceivedParams::NotUtf8() const {
    for (const auto& [key, value] : items_) {
        // The name is checked before the value because the next message quotes it.
        if (!IsValidUtf8(key)) return std::string("a parameter name is not valid UTF-8");
        if (!IsValidUtf8(value)) return "parameter " + key + " is not valid UTF-8";
    }
    return std::nullopt;
}

// Shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        unsigned char least = 0x80, most = 0xBF;  // the range of the second byte
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 followed by less than A0 would be a long form of a code point below U+0800; ED
            // followed by more than 9F would be a surrogate.
            if (lead == 0xE0) least = 0xA0;
            if (lead == 0xED) most = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) least = 0x90;
            if (lead == 0xF4) most = 0x8F;
        } else {
            return false;
        }
        // Refuses a sequence cut short by the end of the text, before the loop below could read
        // past it.
        if (text.size() - i < static_cast<std::size_t>(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? least : 0x80) || next > (k == 1 ? most : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace holdout::paysandbox
