/*
 * Maps clamped progress through the chosen cubic, and turns the names used in data into Ease
 * values.
 */
#include "platform/tween/Ease.h"

#include <algorithm>

namespace holdout {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

// Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// InBack turned about the centre: t = 0.5 gives about 1.088.
float OutBack(float t) {
    float u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

float InOutBack(float t) {
    constexpr float s = kInOutOvershoot;
    if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
    }
    // The second half runs u from -1 to 0; both halves give 0.5 at t = 0.5, so the curve has no
    // jump.
    float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutBack: return InOutBack(t);
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "inBack") return Ease::InBack;
    if (name == "outBack") return Ease::OutBack;
    if (name == "inOutBack") return Ease::InOutBack;
    return std::nullopt;
}

}  // namespace holdout
