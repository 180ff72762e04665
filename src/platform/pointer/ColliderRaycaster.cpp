/*
 * Maps a screen point into the world through the main camera and asks the physics system for the
 * colliders there on the masked layers.
 */
#include "platform/pointer/ColliderRaycaster.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace holdout {

GameObject* ColliderRaycaster::Raycast(Vec2 screen) {
    Camera* camera = Camera::main();
    Physics2D* physics = Engine::Current().GetSystem<Physics2D>();
    // With no camera or no physics system the pointer hits nothing.
    if (!camera || !physics) return nullptr;
    std::vector<Collider2D*> hits = physics->OverlapPoint(camera->ScreenToWorldPoint(screen), layerMask_);
    // Taking the last hit as the topmost relies on OverlapPoint listing the newest collider last.
    return hits.empty() ? nullptr : &hits.back()->gameObject();
}

void AddColliderRaycaster(Engine& engine, std::uint32_t layerMask) {
    if (EventSystem* events = engine.GetSystem<EventSystem>())
        events->AddRaycaster(std::make_unique<ColliderRaycaster>(layerMask));
}

}  // namespace holdout
