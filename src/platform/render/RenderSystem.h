#pragma once
// Draws every frame through one back end: the world pass first, then the UI passes on top.

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/RenderPass.h"
#include "platform/render/Renderer.h"

namespace holdout {

class RenderSystem final : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<Renderer> renderer);

    void Render() override;

    void AddPass(std::unique_ptr<RenderPass> pass) { passes_.push_back(std::move(pass)); }
    Renderer& renderer() { return *renderer_; }
    // Another back end for the same passes (a window opened on an engine that ran headless).
    void SetRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

private:
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::unique_ptr<RenderPass>> passes_;
};

}  // namespace holdout
