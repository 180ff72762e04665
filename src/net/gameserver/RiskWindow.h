#pragma once
// The risk-control step of a charge: while the server time is before the window's end, the
// order is held for review.

#include <cstdint>
#include <optional>
#include <string>

namespace holdout {

bool IsRiskStep(const std::string& step);
bool IsInRiskWindow(const std::string& step, const std::optional<std::int64_t>& riskChargeEndTime);

}  // namespace holdout
