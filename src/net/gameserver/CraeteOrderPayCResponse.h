#pragma once
// Reply of "payment/order": a pay-center order created through the charge server.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/gameserver/DeviceDescription.h"
#include "net/gameserver/KycInfo.h"
#include "net/gameserver/Response.h"
#include "net/gameserver/RiskWindow.h"

namespace holdout {

struct CraeteOrderPayCData {
    bool IsRiskStep() const { return holdout::IsRiskStep(step); }
    bool IsInRisk() const { return IsInRiskWindow(step, risk_charge_end_time) && !except_risk_control; }
    bool IsRiskUser() const { return step == "risk_user"; }
    // Adds the device's description to "extra_params" and returns them as compact JSON; ""
    // when one of those keys is already there (a second call, or the server sent it).
    std::string GetExtraParamJson(const DeviceDescription& device);

    std::string app_order_id;
    double amount = 0;
    std::string call_back_url;
    std::string currency;
    int charge_id = 0;
    std::string step;
    std::optional<std::int64_t> risk_charge_end_time;
    bool except_risk_control = false;
    std::string app_data;
    std::vector<std::string> white_list;
    KycInfo kyc_info;
    Json extra_params = Json::object();

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("app_order_id", self.app_order_id);
        io("amount", self.amount);
        io("call_back_url", self.call_back_url);
        io("currency", self.currency);
        io("charge_id", self.charge_id);
        io("step", self.step);
        io("risk_charge_end_time", self.risk_charge_end_time);
        io("except_risk_control", self.except_risk_control);
        io("app_data", self.app_data);
        io("white_list", self.white_list);
        io("kyc_info", self.kyc_info);
        io("extra_params", self.extra_params);
    }
};
HOLDOUT_JSON_RECORD(CraeteOrderPayCData)

class CraeteOrderPayCResponse final : public DataResponse<CraeteOrderPayCData> {};

}  // namespace holdout
