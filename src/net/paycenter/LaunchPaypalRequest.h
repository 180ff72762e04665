#pragma once
// Launches a PayPal payment; the caller adds app_order_id, amount, callback_url and currency.

#include "net/paycenter/PayCenterMessage.h"

namespace holdout {

class LaunchPaypalRequest final : public PayCenterMessage {
public:
    explicit LaunchPaypalRequest(ResultCallback onResult = {})
        : PayCenterMessage(std::move(onResult), "payments/paypal") {
        Attempts(5, 1, 30);
    }
};

}  // namespace holdout
