/*
 * Decides from the step name and the server clock whether a charge is still held.
 */
#include "net/gameserver/RiskWindow.h"

#include "net/common/ServerTimeTool.h"

namespace holdout {

bool IsRiskStep(const std::string& step) { return step == "risk_control"; }

bool IsInRiskWindow(const std::string& step, const std::optional<std::int64_t>& riskChargeEndTime) {
    // The end is exclusive: with an end of 1000, second 999 is inside and 1000 is not. No end time
    // means no window.
    return IsRiskStep(step) && riskChargeEndTime && ServerTimeTool::ServerTimeSpanSecondsInt32() < *riskChargeEndTime;
}

}  // namespace holdout
