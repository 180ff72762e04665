#pragma once
// The rich-text tags the game's texts use: <color=#RRGGBBAA> or <color=name>, and <size=N>
// (pixels of canvas units) or <size=P%>, nested, each closed by its </color> or </size>. Anything
// else, a tag that does not parse or a closing tag without its opening, stays as text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace holdout {

struct TextRun {
    std::string text;
    Color color;
    float size = 0;  // canvas units
};

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize);

// The text with the recognised tags removed: what a reader sees.
std::string StripRichText(std::string_view text);

}  // namespace holdout
