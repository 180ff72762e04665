/*
 * Keeps each target priority's text name and panel title in one table, which lookups, parsing and
 * cycling share.
 */
#include "towers/TargetPriority.h"

#include <array>

namespace holdout {
namespace {

struct Names {
    TargetPriority priority;
    std::string_view name;
    std::string_view title;
};

// The rows must stand in the enum's order, because Of uses the enum's value as the row index.
constexpr std::array<Names, 4> kNames{{
    {TargetPriority::Nearest, "nearest", "NEAREST"},
    {TargetPriority::First, "first", "FIRST"},
    {TargetPriority::Last, "last", "LAST"},
    {TargetPriority::Strongest, "strongest", "STRONGEST"},
}};

const Names& Of(TargetPriority priority) { return kNames[static_cast<std::size_t>(priority)]; }

}  // namespace

std::string_view TargetPriorityName(TargetPriority priority) { return Of(priority).name; }

std::string_view TargetPriorityTitle(TargetPriority priority) { return Of(priority).title; }

// The match is exact, case included: "first" parses, "FIRST" gives none.
std::optional<TargetPriority> ParseTargetPriority(std::string_view name) {
    for (const Names& n : kNames)
        if (n.name == name) return n.priority;
    return std::nullopt;
}

TargetPriority NextTargetPriority(TargetPriority priority) {
    // Strongest is 3, so (3 + 1) % 4 gives row 0, Nearest.
    return kNames[(static_cast<std::size_t>(priority) + 1) % kNames.size()].priority;
}

}  // namespace holdout
