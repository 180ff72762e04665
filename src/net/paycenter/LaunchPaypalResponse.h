#pragma once
// The pay center's answer to a PayPal launch: how to go on ("step"), the order and the page.

#include <string>

#include "net/common/Monitor.h"
#include "net/paycenter/PayCenterResponse.h"

namespace holdout {

struct LaunchPaypalData {
    std::string step;  // "webview", "browser", "wait_form" or "complete"
    std::string order_no;
    std::string app_order_id;
    std::string url;  // the payment page
    int status = 0;
    Monitor monitor;  // URL fragments that end the payment in the web view

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("step", self.step);
        io("order_no", self.order_no);
        io("app_order_id", self.app_order_id);
        io("url", self.url);
        io("status", self.status);
        io("monitor", self.monitor);
    }
};
HOLDOUT_JSON_RECORD(LaunchPaypalData)

using LaunchPaypalResponse = PayCenterDataResponse<LaunchPaypalData>;

}  // namespace holdout
