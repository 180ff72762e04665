/*
 * Translates fault kinds to and from their names and parses a fault written as text, with one
 * table serving both directions.
 */
#include "paysandbox/sandbox/Fault.h"

#include <array>
#include <charconv>
#include <utility>

namespace holdout::paysandbox {
namespace {

// A new kind needs an entry here and a larger array size; without an entry it cannot be parsed and
// its name comes out as "?".
constexpr std::array<std::pair<FaultKind, std::string_view>, 5> kNames{{
    {FaultKind::Delay, "delay"},
    {FaultKind::Http500, "http500"},
    {FaultKind::MalformedJson, "malformed_json"},
    {FaultKind::EmptyBody, "empty_body"},
    {FaultKind::Drop, "drop"},
}};

}  // namespace

std::optional<FaultKind> FaultKindFromName(std::string_view name) {
    for (const auto& [kind, text] : kNames)
        if (text == name) return kind;
    return std::nullopt;
}

std::string_view FaultKindName(FaultKind kind) {
    for (const auto& [known, text] : kNames)
        if (known == kind) return text;
    return "?";
}

std::optional<Fault> ParseFault(std::string_view text) {
    const auto colon = text.find(':');
    // Without a colon the substring is the whole text, so "drop" is looked up as it stands.
    const auto kind = FaultKindFromName(text.substr(0, colon));
    if (!kind) return std::nullopt;
    Fault fault{*kind, 0, 0};
    if (colon == std::string_view::npos) return fault;
    const std::string_view ms = text.substr(colon + 1);
    auto [end, error] = std::from_chars(ms.data(), ms.data() + ms.size(), fault.delayMs);
    // "delay:2000" gives 2000 ms, while "delay:", "delay:2s" and "delay:-5" are all refused.
    if (error != std::errc() || end != ms.data() + ms.size() || fault.delayMs < 0) return std::nullopt;
    return fault;
}

}  // namespace holdout::paysandbox
