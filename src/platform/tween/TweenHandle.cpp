/*
 * Each call looks the tween up again by id through the current engine's TweenSystem, because the
 * system's storage moves and shrinks. When any step of that lookup fails, the setters still return
 * the handle, so a chain carries on.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace holdout {
template <class Fn>
void TweenHandle::With(TweenId id, Fn fn) {
    if (!Engine::HasCurrent()) return;
    TweenSystem* system = Engine::Current().GetSystem<TweenSystem>();
    if (!system) return;
    if (auto* tween = system->Find(id)) fn(*tween);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    With(id_, [ease](auto& t) { t.ease = ease; });
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    With(id_, [seconds](auto& t) { t.delay = seconds; });
    return *this;
}

TweenHandle& TweenHandle::SetRealTime() {
    With(id_, [](auto& t) { t.realTime = true; });
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
    // Capturing by reference works because With runs the lambda before it returns.
    With(id_, [&done](auto& t) { t.onComplete = std::move(done); });
    return *this;
}

void TweenHandle::Kill() {
    // Only marks the tween; AfterUpdate removes it later.
    With(id_, [](auto& t) { t.dead = true; });
}

bool TweenHandle::IsRunning() const {
    bool running = false;
    With(id_, [&running](auto&) { running = true; });
    return running;
}

}  // namespace holdout
