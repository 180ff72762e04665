/*
 * Draws a sprite, or a plain filled rectangle when no sprite is named.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace holdout {
namespace {

Rect Fit(const Rect& r, Vec2 aspect) {
    Vec2 size = r.size();
    // These sizes would make the divisions below meaningless, so the rectangle is kept whole.
    if (aspect.x <= 0 || aspect.y <= 0 || size.y <= 0) return r;
    float want = aspect.x / aspect.y;
    // A 200x100 rectangle with a 1:1 aspect is too wide and shrinks to 100x100 about its centre.
    if (size.x / size.y > want) {
        size.x = size.y * want;
    } else {
        size.y = size.x / want;
    }
    Vec2 c = r.centre();
    return {c - size * 0.5f, c + size * 0.5f};
}

}  // namespace

void Image::Draw(Renderer& renderer, const RectFrame& frame) {
    if (sprite.empty()) {
        renderer.FillRect(frame.rect, drawColor());
        return;
    }
    Rect r = preserveAspect ? Fit(frame.rect, spriteAspect) : frame.rect;
    renderer.DrawSprite({sprite, r, transform().rotation(), false, false, drawColor()});
}

}  // namespace holdout
