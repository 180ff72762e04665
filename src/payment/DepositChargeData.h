#pragma once
// One PayPal order being prepared on the deposit screen.

#include <string>

namespace holdout {

struct DepositChargeData {
    // Where the pay center would call back: a placeholder that names no host.
    static constexpr const char* kCallBackUrl = "https://";

    std::string name;  // the channel
    std::string method;
    std::string merchant_id;
    std::string app_order_id;
    double amount = 0;  // US dollars
    std::string call_back_url;
    std::string currency;
    int charge_id = 0;
};

}  // namespace holdout
