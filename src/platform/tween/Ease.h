#pragma once
// Easing curves: progress t in [0, 1] to eased progress. The "back" curves are Robert Penner's,
// with overshoot 1.70158 (about 10 %) and 1.70158 × 1.525 for in-out-back; they leave [0, 1] on
// the way and land exactly on 0 and 1 at the ends.

#include <optional>
#include <string_view>

namespace holdout {

enum class Ease { Linear, InBack, OutBack, InOutBack };

float Evaluate(Ease ease, float t);
// "linear", "inBack", "outBack", "inOutBack" as data files spell them.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace holdout
