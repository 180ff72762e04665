/*
 * Holds a reference time and the engine real time at which it was taken, and answers the current
 * time as the reference plus the real time elapsed since then. Before Set accepts a value both are
 * 0, so the result is just the engine's real time since start-up.
 */
#include "net/common/ServerTimeTool.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"

namespace holdout {
namespace {

double RealtimeNow() { return Engine::Current().clock().realtimeSinceStartup(); }

}  // namespace

void ServerTimeTool::Set(double seconds) {
    if (seconds <= 0 || seconds == serverTimeSpanSeconds) return;
    serverTimeSpanSeconds = seconds;
    realtimeSinceStartup = RealtimeNow();
}

double ServerTimeTool::ServerTimeSpanSeconds() { return serverTimeSpanSeconds + (RealtimeNow() - realtimeSinceStartup); }

std::int32_t ServerTimeTool::ServerTimeSpanSecondsInt32() {
    // nearbyint follows the default rounding mode, round-half-to-even.
    double rounded = std::nearbyint(ServerTimeSpanSeconds());
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Clamps before the cast, because converting a double outside the int32 range is undefined;
    // 3e9 comes back as 2147483647.
    return static_cast<std::int32_t>(rounded > kMax ? kMax : rounded < -kMax ? -kMax : rounded);
}

}  // namespace holdout
