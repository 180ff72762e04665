#include "platform/ui/FrontEnd.h"

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WorldPass.h"
#include "platform/ui/UiPass.h"
#include "platform/ui/UiRaycaster.h"

namespace holdout {

void AddFrontEndSystems(Engine& engine, std::unique_ptr<Renderer> renderer) {
    auto& events = engine.AddSystem<EventSystem>();
    events.AddRaycaster(std::make_unique<UiRaycaster>());
    auto& render = engine.AddSystem<RenderSystem>(std::move(renderer));
    render.AddPass(std::make_unique<WorldPass>());
    render.AddPass(std::make_unique<UiPass>());
}

void AddHeadlessFrontEnd(Engine& engine) { AddFrontEndSystems(engine, std::make_unique<HeadlessRenderer>()); }

}  // namespace holdout
