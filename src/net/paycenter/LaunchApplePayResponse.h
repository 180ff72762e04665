#pragma once
// The pay center's answer to an Apple Pay launch (kept with the API; this game sends none).

#include <string>

#include "net/paycenter/PayCenterResponse.h"

namespace holdout {

struct LaunchApplePayData {
    std::string step;
    std::string order_no;
    std::string app_order_id;
    int status = 0;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("step", self.step);
        io("order_no", self.order_no);
        io("app_order_id", self.app_order_id);
        io("status", self.status);
    }
};
HOLDOUT_JSON_RECORD(LaunchApplePayData)

using LaunchApplePayResponse = PayCenterDataResponse<LaunchApplePayData>;

}  // namespace holdout
