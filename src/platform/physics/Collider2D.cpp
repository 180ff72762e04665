#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"

namespace holdout {
namespace {
std::uint32_t nextColliderId = 1;
}

Collider2D::Collider2D() : id_(nextColliderId++) {}

// A collider that goes without its disable step (objects made during a scene's teardown) leaves
// quietly: nobody is told, but no pair keeps pointing at it.
Collider2D::~Collider2D() {
    if (system_) system_->Unregister(*this, false);
}

void Collider2D::OnEnable() {
    Physics2D* physics = Engine::HasCurrent() ? Engine::Current().GetSystem<Physics2D>() : nullptr;
    if (!physics) {
        Log::Warning("collider on '" + gameObject().name() + "' ignored: the engine has no Physics2D system");
        return;
    }
    physics->Register(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->Unregister(*this, true);
}

int Collider2D::layer() const { return gameObject().layer(); }

Vec2 Collider2D::WorldCenter() const { return CenterAt(gameObject().transform(), offset_); }

void Collider2D::Changed() {
    if (system_) system_->NoteColliderChanged(slot_);
}

}  // namespace holdout
