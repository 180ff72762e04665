#pragma once
// Draws the UI over the world, in the canvases' drawing order.

#include "platform/render/RenderPass.h"

namespace holdout {

class UiPass final : public RenderPass {
public:
    void Draw(Renderer& renderer) override;
};

}  // namespace holdout
