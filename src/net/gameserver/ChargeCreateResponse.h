/*
 * Decodes a created order and judges from its step and end time whether risk control applies. The
 * judgement is left to shared free functions and made anew on each call, so nothing about it is
 * stored.
 */
#pragma once
// Reply of "charge/create/<method>": the order and the payment page to open.

#include <cstdint>
#include <optional>
#include <string>

#include "net/common/Monitor.h"
#include "net/gameserver/Response.h"
#include "net/gameserver/RiskWindow.h"

namespace holdout {

struct ChargeCreateData {
    // The qualifier is needed: inside the struct this member hides the free function of the same
    // name.
    bool IsRiskStep() const { return holdout::IsRiskStep(step); }
    bool IsInRisk() const { return IsInRiskWindow(step, risk_charge_end_time); }

    std::string step;
    int charge_id = 0;
    std::string order_id;
    std::string url;  // the payment page
    std::optional<std::int64_t> risk_charge_end_time;  // seconds since 1970
    Monitor monitor;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("step", self.step);
        io("charge_id", self.charge_id);
        io("order_id", self.order_id);
        io("url", self.url);
        io("risk_charge_end_time", self.risk_charge_end_time);
        io("monitor", self.monitor);
    }
};
HOLDOUT_JSON_RECORD(ChargeCreateData)

class ChargeCreateResponse final : public DataResponse<ChargeCreateData> {};

}  // namespace holdout
