#pragma once
// The back end of headless runs: draws nothing, counts what it was asked to draw and measures
// text with a fixed advance so that layout still works without fonts.

#include "platform/render/Renderer.h"

namespace holdout {

struct DrawCounts {
    int sprites = 0;
    int rects = 0;
    int texts = 0;
};

class HeadlessRenderer final : public Renderer {
public:
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) override;
    float TextWidth(std::string_view utf8, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void EndFrame() override {}

    // What the last frame drew.
    const DrawCounts& lastFrame() const { return last_; }

private:
    DrawCounts current_;
    DrawCounts last_;
};

}  // namespace holdout
