/*
 * Walks the canvases and draws their graphics, changing the renderer's clip only when it differs
 * from the last one set here.
 */
#include "platform/ui/UiPass.h"

#include "platform/render/Renderer.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"

namespace holdout {

void UiPass::Draw(Renderer& renderer) {
    std::optional<Rect> currentClip;
    WalkCanvases([&](Graphic& g, const RectFrame& frame, const std::optional<Rect>& clip) {
        if (clip != currentClip) {
            renderer.SetClip(clip);
            currentClip = clip;
        }
        // A graphic wholly outside its mask is skipped.
        if (clip && clip->Intersect(frame.rect).Empty()) return;
        if (frame.unit.x <= 0 || frame.unit.y <= 0) return;  // scaled to nothing: text would still get a pixel size
        g.Draw(renderer, frame);
    });
    // Otherwise the last mask would also cut what is drawn after the UI.
    renderer.SetClip(std::nullopt);
}

}  // namespace holdout
