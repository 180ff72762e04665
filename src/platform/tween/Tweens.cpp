/*
 * Each helper pairs an object with a property and starts a tween on the current system. Nothing
 * replaces a tween already driving that property, so call Kill first when two would compete.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TweenSystem.h"

namespace holdout {

TweenHandle Tweens::MoveAnchored(GameObject& object, Vec2 to, float seconds) {
    // The accessor pair is chosen now, not when the tween begins.
    return TweenSystem::Current().Start(object, Vec2Property::AnchoredPosition(), to, seconds);
}

TweenHandle Tweens::MoveLocal(GameObject& object, Vec2 to, float seconds) {
    return TweenSystem::Current().Start(object, Vec2Property::LocalPosition(), to, seconds);
}

TweenHandle Tweens::Scale(GameObject& object, Vec2 to, float seconds) {
    return TweenSystem::Current().Start(object, Vec2Property::LocalScale(), to, seconds);
}

void Tweens::Kill(GameObject& object) { TweenSystem::Current().KillAll(object); }

}  // namespace holdout
