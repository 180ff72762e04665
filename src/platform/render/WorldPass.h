#pragma once
// Draws the world through the main camera: sprites and particles, back to front.

#include "platform/render/RenderPass.h"

namespace holdout {

class WorldPass final : public RenderPass {
public:
    void Draw(Renderer& renderer) override;
};

}  // namespace holdout
