#pragma once
// Draws the world through the main camera: sprites and particles, back to front.

#include <cstddef>
#include <vector>

#include "platform/render/RenderPass.h"

namespace holdout {

class ParticleSystem;
class SpriteRenderer;
class TextRenderer;

class WorldPass final : public RenderPass {
public:
    void Draw(Renderer& renderer) override;

    struct WorldDraw {
        int order;
        float depth;
        std::size_t sequence;  // keeps equal keys in the order they were enabled
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
        const TextRenderer* text;
    };

private:
    void Collect();

    std::vector<WorldDraw> draws_;  // this frame's, kept for its memory
};

}  // namespace holdout
