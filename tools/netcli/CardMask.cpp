/*
 * Hides card values in the three shapes a request can have: single fields, a URL's query and a
 * JSON body. All of them ask IsCardKey which keys count and MaskCardValue for the stars, and they
 * return new text without touching the request.
 */
#include "CardMask.h"

#include <algorithm>

#include "net/common/BoundedJson.h"

namespace holdout {
namespace {

constexpr std::size_t kShownCardDigits = 4;

}  // namespace

bool IsCardKey(std::string_view key) { return key == "card_number" || key == "cvc"; }

bool CarriesCardData(const RequestParams& params) {
    return std::any_of(params.list().begin(), params.list().end(), [](const RequestParam& p) { return IsCardKey(p.key); });
}

std::string MaskCardValue(std::string_view key, std::string value) {
    if (!IsCardKey(key)) return value;
    // A card number of four characters or fewer is starred in full, as the last four would be all
    // of it: 12345678 gives ****5678, 1234 gives ****.
    const std::size_t shown = key == "card_number" && value.size() > kShownCardDigits ? kShownCardDigits : 0;
    std::fill(value.begin(), value.end() - static_cast<std::ptrdiff_t>(shown), '*');
    return value;
}

// Query keys are percent-encoded, and card keys need no encoding, so they compare as written.
std::string MaskCardQuery(const std::string& url) {
    std::size_t at = url.find('?');
    if (at == std::string::npos) return url;
    std::string masked = url.substr(0, at + 1);
    while (at < url.size()) {
        const std::size_t start = at + 1, end = std::min(url.find('&', start), url.size());
        const std::string pair = url.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // An ampersand goes back only between pairs, not after the question mark.
        if (masked.back() != '?') masked += '&';
        masked += equals == std::string::npos ? pair
                                              : pair.substr(0, equals + 1) +
                                                    MaskCardValue(pair.substr(0, equals), pair.substr(equals + 1));
        at = end;
    }
    return masked;
}

std::string MaskCardJson(const std::string& body) {
    std::string why;
    auto json = ParseBoundedJson(body, kReplyJsonLimits, why);
    if (!json || !json->is_object()) return body;
    bool masked = false;
    for (auto& [key, value] : json->items()) {
        if (!IsCardKey(key)) continue;
        // A numeric value becomes text first, so cvc 123 turns into the string "***".
        value = MaskCardValue(key, value.is_string() ? value.get<std::string>() : JsonText(value));
        masked = true;
    }
    // Without a card key the body goes back exactly as written, not reserialised.
    return masked ? JsonText(*json) : body;
}

}  // namespace holdout
