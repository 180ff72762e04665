/*
 * Advances the clock once per frame and passes Time's static calls on to the current engine's
 * clock, narrowed to float for seconds and scale.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace holdout {

void Clock::Advance(double realSeconds) {
    // NaN is caught first because clamp would let it through. A stall of 2 s counts as 1/3 s by
    // default, which at scale 2 adds 2/3 s of game time.
    unscaledDelta_ = std::isnan(realSeconds) ? 0 : std::clamp(realSeconds, 0.0, maxDelta_);
    realtime_ += unscaledDelta_;
    deltaTime_ = unscaledDelta_ * timeScale_;
    time_ += deltaTime_;
    ++frame_;
}

void Clock::SetTimeScale(double scale) { timeScale_ = std::isnan(scale) ? 0 : std::clamp(scale, 0.0, kMaxTimeScale); }

namespace {
Clock& clock() { return Engine::Current().clock(); }
}  // namespace

float Time::time() { return static_cast<float>(clock().time()); }
float Time::deltaTime() { return static_cast<float>(clock().deltaTime()); }
float Time::timeScale() { return static_cast<float>(clock().timeScale()); }
void Time::SetTimeScale(float scale) { clock().SetTimeScale(scale); }
float Time::realtimeSinceStartup() { return static_cast<float>(clock().realtimeSinceStartup()); }
float Time::unscaledDeltaTime() { return static_cast<float>(clock().unscaledDeltaTime()); }
long long Time::frameCount() { return clock().frameCount(); }

}  // namespace holdout
