/*
 * Rewrites the colour tags of one log line, for a terminal or as plain text. Rewrite scans from
 * left to right, asks CodeOf whether an opening tag names a real colour, and keeps the codes in
 * force on a stack. Both forms take the same path and differ only in whether codes are written, so
 * they drop the same tags.
 */
#include "platform/core/LogText.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace holdout {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

struct Named {
    std::string_view name;
    std::string_view code;
};
constexpr std::array<Named, 9> kNamed{{
    {"red", "\x1b[31m"}, {"green", "\x1b[32m"}, {"yellow", "\x1b[33m"}, {"blue", "\x1b[34m"},
    {"purple", "\x1b[35m"}, {"orange", "\x1b[38;5;208m"}, {"black", "\x1b[30m"}, {"grey", "\x1b[90m"},
    {"white", "\x1b[37m"},
}};

std::optional<int> Hex2(std::string_view s) {
    int v = 0;
    // Reads two characters unchecked, which CodeOf's length test guarantees. The end check turns
    // down "1g", where parsing stops after one digit without an error.
    auto [end, ec] = std::from_chars(s.data(), s.data() + 2, v, 16);
    return ec == std::errc{} && end == s.data() + 2 ? std::optional<int>(v) : std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA" as a 24-bit colour, a known name as its code; none otherwise.
std::optional<std::string> CodeOf(std::string_view colour) {
    for (const Named& n : kNamed)
        if (n.name == colour) return std::string(n.code);
    if (colour.size() != 7 && colour.size() != 9) return std::nullopt;
    if (colour[0] != '#') return std::nullopt;
    std::optional<int> r = Hex2(colour.substr(1)), g = Hex2(colour.substr(3)), b = Hex2(colour.substr(5));
    if (!r || !g || !b || (colour.size() == 9 && !Hex2(colour.substr(7)))) return std::nullopt;
    // The alpha pair must parse but is not used: "#8D6DFFFF" gives 141;109;255.
    return "\x1b[38;2;" + std::to_string(*r) + ";" + std::to_string(*g) + ";" + std::to_string(*b) + "m";
}

// Walks the line; `terminal` decides whether tags become codes or vanish.
std::string Rewrite(std::string_view line, bool terminal) {
    std::string out;
    std::vector<std::string> open;  // the codes in force, innermost last
    std::size_t i = 0;
    while (i < line.size()) {
        // A closing tag with nothing open falls through and stays as text.
        if (line.substr(i).starts_with(kClose) && !open.empty()) {
            open.pop_back();
            // A reset clears every colour, so the outer one is written again: closing yellow
            // inside red gives the reset, then red.
            if (terminal) out += open.empty() ? std::string(kReset) : std::string(kReset) + open.back();
            i += kClose.size();
            continue;
        }
        if (line.substr(i).starts_with(kOpen)) {
            std::size_t end = line.find('>', i);
            std::optional<std::string> code =
                end == std::string_view::npos ? std::nullopt : CodeOf(line.substr(i + kOpen.size(), end - i - kOpen.size()));
            if (code) {
                open.push_back(*code);
                if (terminal) out += *code;
                i = end + 1;
                continue;
            }
        }
        // An opening tag with an unknown colour or no '>' also ends up here and is copied
        // character by character.
        out += line[i++];
    }
    if (terminal && !open.empty()) out += kReset;  // an unclosed tag does not colour the next line
    return out;
}

}  // namespace

std::string PlainLogText(std::string_view line) { return Rewrite(line, false); }
std::string TerminalLogText(std::string_view line) { return Rewrite(line, true); }

}  // namespace holdout
