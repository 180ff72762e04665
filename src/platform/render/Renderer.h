#pragma once
// What a drawing back end offers the world and UI passes. All positions are screen pixels from
// the bottom-left corner, y up; the back end flips them for its own surface.

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace holdout {

struct TextStyle {
    std::string font;  // a fontconfig family ("DejaVu Sans"); empty picks the default
    float size = 24;   // pixels
    Color color;
    bool bold = false;
};

struct SpriteDraw {
    std::string_view sprite;  // name under assets/sprites/ without ".svg" ("towers/machine_1")
    Rect rect;
    float rotation = 0;  // degrees counter-clockwise about the rect's centre
    bool flipX = false;
    bool flipY = false;
    Color tint;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // One line of text whose top-left corner is at `topLeft`.
    virtual void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) = 0;
    virtual float TextWidth(std::string_view utf8, const TextStyle& style) = 0;
    virtual float LineHeight(const TextStyle& style) = 0;
    // Later draws are cut to `clip` until it is reset with std::nullopt.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace holdout
