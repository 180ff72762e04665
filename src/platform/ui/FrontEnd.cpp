/*
 * Wires input, rendering and the UI's anchored position into an engine. The presence of a
 * RenderSystem decides the path: if there is one, only its renderer is swapped, otherwise the
 * event system, its UI raycaster and the two render passes are added.
 */
#include "platform/ui/FrontEnd.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WorldPass.h"
#include "platform/tween/Vec2Property.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPass.h"
#include "platform/ui/UiRaycaster.h"

namespace holdout {
namespace {

// Tweens and clips of "the anchored position" move a UI object's RectTransform; objects without
// one keep moving their local position.
void InstallAnchoredPosition() {
    Vec2Property::SetAnchoredPosition({
        [](GameObject& o) {
            // Looked up on each call, so one accessor pair serves every object, with or without a
            // RectTransform.
            const auto* rt = o.GetComponent<RectTransform>();
            return rt ? rt->anchoredPosition : o.transform().localPosition();
        },
        [](GameObject& o, Vec2 v) {
            if (auto* rt = o.GetComponent<RectTransform>()) {
                rt->anchoredPosition = v;
            } else {
                o.transform().SetLocalPosition(v);
            }
        },
    });
}

}  // namespace

void AddFrontEndSystems(Engine& engine, std::unique_ptr<Renderer> renderer) {
    // Repeating this is harmless: it overwrites one process-wide slot with the same pair.
    InstallAnchoredPosition();
    if (auto* existing = engine.GetSystem<RenderSystem>()) {
        existing->SetRenderer(std::move(renderer));
        // Going on would add the event system, raycaster and passes a second time.
        return;
    }
    auto& events = engine.AddSystem<EventSystem>();
    events.AddRaycaster(std::make_unique<UiRaycaster>());
    auto& render = engine.AddSystem<RenderSystem>(std::move(renderer));
    // The world pass goes in before the UI pass so that the UI ends up on top.
    render.AddPass(std::make_unique<WorldPass>());
    render.AddPass(std::make_unique<UiPass>());
}

void AddHeadlessFrontEnd(Engine& engine) { AddFrontEndSystems(engine, std::make_unique<HeadlessRenderer>()); }

}  // namespace holdout
