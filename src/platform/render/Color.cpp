/*
 * Turns colour text into a Color. A leading '#' sends the rest to the hex parser, and anything
 * else is looked up in a fixed table of names. Text that fits neither gives nullopt rather than a
 * fallback colour, so the caller decides what a bad value means.
 */
#include "platform/render/Color.h"

#include <array>
#include <utility>

namespace holdout {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    bool shortForm = hex.size() == 3;
    // The length is settled before any indexing; four digits, as in "#F80C", are refused.
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so forms without alpha digits come out opaque.
    std::array<int, 4> channel{0, 0, 0, 255};
    int count = shortForm ? 3 : static_cast<int>(hex.size() / 2);
    for (int i = 0; i < count; ++i) {
        // The short form reads the same digit twice: in "F80" the 8 becomes 8 * 16 + 8 = 136, as
        // "88" would.
        int hi = HexDigit(hex[shortForm ? i : 2 * i]);
        int lo = HexDigit(hex[shortForm ? i : 2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = hi * 16 + lo;
    }
    return Color::Rgb(channel[0], channel[1], channel[2], channel[3]);
}

// The colour names rich text accepts besides hex values.
constexpr std::array<std::pair<std::string_view, Color>, 18> kNamed{{
    {"aqua", Color::Rgb(0, 255, 255)},     {"black", Color::Rgb(0, 0, 0)},
    {"blue", Color::Rgb(0, 0, 255)},       {"brown", Color::Rgb(165, 42, 42)},
    {"cyan", Color::Rgb(0, 255, 255)},     {"darkblue", Color::Rgb(0, 0, 160)},
    {"green", Color::Rgb(0, 128, 0)},      {"grey", Color::Rgb(128, 128, 128)},
    {"lightblue", Color::Rgb(173, 216, 230)}, {"lime", Color::Rgb(0, 255, 0)},
    {"magenta", Color::Rgb(255, 0, 255)},  {"maroon", Color::Rgb(128, 0, 0)},
    {"navy", Color::Rgb(0, 0, 128)},       {"orange", Color::Rgb(255, 165, 0)},
    {"purple", Color::Rgb(128, 0, 128)},   {"red", Color::Rgb(255, 0, 0)},
    {"white", Color::Rgb(255, 255, 255)},  {"yellow", Color::Rgb(255, 255, 0)},
}};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    // Names match exactly, including case, so "Red" is not found.
    for (const auto& [name, color] : kNamed)
        if (name == text) return color;
    return std::nullopt;
}

}  // namespace holdout
