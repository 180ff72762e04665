/*
 * Keeps all tweens in one vector and steps them once per frame in AfterUpdate. Start appends a
 * tween, Advance moves it along and writes the property, and Finish retires it and runs its
 * callback. Nothing is erased while the loop runs: ending a tween only sets its dead flag, which
 * Find treats as gone, and the sweep at the end of the step removes it.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace holdout {
namespace {

TweenId nextId = 1;  // unique across engines, so a stale handle never names a newer tween

}  // namespace

TweenSystem& TweenSystem::Current() {
    TweenSystem* system = Engine::Current().GetSystem<TweenSystem>();
    assert(system && "the engine has no TweenSystem");
    return *system;
}

TweenHandle TweenSystem::Start(GameObject& target, Vec2Property property, Vec2 to, float seconds) {
    Tween tween;
    tween.id = nextId++;
    tween.target = ObjectRef(target);
    tween.property = std::move(property);
    tween.to = to;
    // A negative duration becomes 0, which Advance treats as finished on its first step past the
    // delay.
    tween.duration = std::max(seconds, 0.0f);
    tween.createdOnFrame = Engine::Current().clock().frameCount();
    tweens_.push_back(std::move(tween));
    return TweenHandle(tweens_.back().id);
}

TweenSystem::Tween* TweenSystem::Find(TweenId id) {
    for (Tween& t : tweens_)
        if (t.id == id && !t.dead) return &t;
    return nullptr;
}

void TweenSystem::Kill(TweenId id) {
    if (Tween* t = Find(id)) t->dead = true;
}

void TweenSystem::KillAll(const GameObject& target) {
    for (Tween& t : tweens_)
        if (t.target.Get() == &target) t.dead = true;
}

std::size_t TweenSystem::runningCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

void TweenSystem::AfterUpdate() {
    // Completion callbacks may start tweens; those join from the next frame.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = tweens_[i];
        if (tween.dead) continue;
        GameObject* target = tween.target.Get();
        // An object already marked for destruction counts as gone, so its tweens end here without
        // a last write or a callback.
        if (!target || target->destroyPending()) {
            tween.dead = true;
            continue;
        }
        // Finish may reallocate tweens_, so `tween` must not be used after this call.
        if (Advance(tween, *target)) Finish(i);
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

bool TweenSystem::Advance(Tween& tween, GameObject& target) {
    const Clock& clock = Engine::Current().clock();
    // A tween made during this frame's Update starts from zero rather than from time it never saw.
    double dt = tween.createdOnFrame == clock.frameCount() ? 0.0
                : tween.realTime                          ? clock.unscaledDeltaTime()
                                                          : clock.deltaTime();
    if (tween.delay > 0) {
        tween.delay -= dt;
        if (tween.delay > 0) return false;
        // The overrun counts as movement: with 0.1 s of delay left and a 0.25 s frame, the tween
        // moves on by 0.15 s.
        dt = -tween.delay;
        tween.delay = 0;
    }
    // The start value is read after the delay, so changes made to the property during the wait are
    // respected.
    if (!tween.begun) {
        tween.begun = true;
        tween.from = tween.property.get(target);
    }
    tween.elapsed += dt;
    float progress = tween.duration > 0 ? static_cast<float>(std::min(tween.elapsed / tween.duration, 1.0)) : 1.0f;
    // The end is exactly 1 and not the curve's rounded result, so the last write lands on `to`.
    float eased = progress >= 1 ? 1.0f : Evaluate(tween.ease, progress);
    tween.property.set(target, Vec2::Lerp(tween.from, tween.to, eased));
    return progress >= 1;
}

void TweenSystem::Finish(std::size_t index) {
    // Marked before the callback runs, so inside it the tween's own handle already reports not
    // running.
    tweens_[index].dead = true;
    std::function<void()> done = std::move(tweens_[index].onComplete);
    if (done) done();  // may add tweens: tweens_ can move under it
}

}  // namespace holdout
