/*
 * Runs one frame: begin with the camera's background, draw the passes in order, end.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Camera.h"

namespace holdout {

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

void RenderSystem::Render() {
    Camera* camera = Camera::main();
    renderer_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    for (auto& pass : passes_) pass->Draw(*renderer_);
    // A clip left by the last pass must not outlive the frame.
    renderer_->SetClip(std::nullopt);
    renderer_->EndFrame();
}

}  // namespace holdout
