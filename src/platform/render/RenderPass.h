#pragma once
// One layer of a frame's drawing (the world, then the UI), run in the order it was added.

namespace holdout {

class Renderer;

class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace holdout
