/*
 * Turns changes of activity and of the enabled flag into hook calls, with flags that keep a
 * repeated request from running a hook twice. RunEnable and RunDisable answer each other through
 * enableDelivered_. RunEnable also queues a component that has not started with its scene, and the
 * engine's start pass later calls RunStart.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace holdout {

Component::~Component() {
    if (Engine::HasCurrent()) Engine::Current().routines().StopAll(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::Warning("routine not started: object '" + (owner_ ? owner_->name() : std::string("?")) +
                     "' is inactive");
        return 0;
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().routines().Stop(id); }
void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

void Component::Wake() {
    if (awoken_) return;
    awoken_ = true;
    Awake();
}

void Component::ResetStart() {
    started_ = false;
    // Otherwise the next RunEnable finds started_ false and queues it then.
    if (enableDelivered_) owner_->scene().QueueStart(*this);
}

// Becoming active and enabled is what makes a component due for its Start.
void Component::RunEnable() {
    if (!enabled_ || enableDelivered_) return;
    // Set before the hook runs, so that an OnEnable which disables its own component still gets
    // the matching OnDisable.
    enableDelivered_ = true;
    if (!started_) owner_->scene().QueueStart(*this);
    OnEnable();
}

void Component::RunDisable() {
    if (!enableDelivered_) return;
    enableDelivered_ = false;
    OnDisable();
}

void Component::RunStart() {
    // Set before the hook, so that a ResetStart called inside Start is not overwritten.
    started_ = true;
    Start();
}

}  // namespace holdout
