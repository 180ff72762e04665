/*
 * Stands in for a drawing back end by counting draw calls per frame and estimating text sizes from
 * the style alone.
 */
#include "platform/render/HeadlessRenderer.h"

#include "platform/render/Utf8.h"

namespace holdout {

void HeadlessRenderer::BeginFrame(Color) {
    // The finished frame's counts move to `last_` here, not in EndFrame, so lastFrame() trails
    // until the next frame begins.
    last_ = current_;
    current_ = {};
}

void HeadlessRenderer::DrawSprite(const SpriteDraw&) { ++current_.sprites; }
void HeadlessRenderer::FillRect(const Rect&, Color) { ++current_.rects; }
void HeadlessRenderer::DrawText(std::string_view, const TextStyle&, Vec2) { ++current_.texts; }

// Roughly a sans-serif's average advance: half the size per character.
float HeadlessRenderer::TextWidth(std::string_view utf8, const TextStyle& style) {
    // Four characters at size 24 measure 48 pixels.
    return 0.5f * style.size * static_cast<float>(Utf8Length(utf8));
}

float HeadlessRenderer::LineHeight(const TextStyle& style) { return 1.2f * style.size; }
void HeadlessRenderer::SetClip(const std::optional<Rect>&) {}

}  // namespace holdout
