#pragma once
// Launches an Apple Pay payment (part of the API; this game does not send it).

#include "net/paycenter/PayCenterMessage.h"

namespace holdout {

class LaunchApplePayRequest final : public PayCenterMessage {
public:
    explicit LaunchApplePayRequest(ResultCallback onResult = {})
        : PayCenterMessage(std::move(onResult), "payments/apple_pay") {
        Attempts(5, 1, 30);
    }
};

}  // namespace holdout
