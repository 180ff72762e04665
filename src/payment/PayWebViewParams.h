#pragma once
// What a caller hands the payment web view: the order, the page, the address fragments that
// mark the end of the payment and the helper scripts for pages that need them.

#include <string>
#include <vector>

#include "net/common/JavaScript.h"

namespace holdout {

struct PayWebViewParams {
    std::string deposite_type;  // "paypal" or "credit_card": the screen closed after a success
    int charge_id = 0;
    std::string order_id;  // charge-server order id, or the app's own order id at the pay center
    std::string order_no;  // pay-center order number; "" on the charge-server path
    std::string channel;
    std::string url;
    std::string currency;
    std::vector<std::string> sub_string;
    std::vector<JavaScript> javascripts;  // `script` is Base64 until DeBase64JS

    std::string Currency() const { return currency.empty() ? "USD" : currency; }
    void DeBase64JS();
    bool CheckChargeEnd(const std::string& url) const;
    // The script of the first helper whose fragment is in `url`, or "".
    std::string CheckEvaluateJavaScript(const std::string& url) const;
    // `channel`, or else the part of `order_id` before its last "_" (kept as `channel`).
    std::string ChannelName();
    std::string JavaScriptsToString() const;
    void PrintSubStrings() const;
};

}  // namespace holdout
