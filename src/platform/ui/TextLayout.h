#pragma once
// Places runs of styled text in a rectangle: breaks lines at "\n" and, when wrapping, between
// words; aligns each line and the block. Coordinates are screen pixels, y up.

#include <string>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RichText.h"

namespace holdout {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct PlacedText {
    std::string text;
    TextStyle style;
    Vec2 topLeft;
    float width = 0;
};

struct TextLayoutOptions {
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    float pixelsPerUnit = 1;  // canvas units to pixels for the runs' sizes
    std::string font;
};

std::vector<PlacedText> LayoutText(const std::vector<TextRun>& runs, const Rect& box, const TextLayoutOptions& options,
                                   Renderer& metrics);

}  // namespace holdout
