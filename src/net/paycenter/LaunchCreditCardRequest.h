#pragma once
// Launches a card payment; the caller adds the order and the card fields.

#include "net/paycenter/PayCenterMessage.h"

namespace holdout {

class LaunchCreditCardRequest final : public PayCenterMessage {
public:
    explicit LaunchCreditCardRequest(ResultCallback onResult = {})
        : PayCenterMessage(std::move(onResult), "payments/credit_card") {
        Attempts(5, 1, 30);
    }
};

}  // namespace holdout
