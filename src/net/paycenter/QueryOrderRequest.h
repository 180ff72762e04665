#pragma once
// The state of a pay-center order; sent as GET, up to five times two seconds apart.

#include <string>

#include "net/paycenter/PayCenterMessage.h"

namespace holdout {

class QueryOrderRequest final : public PayCenterMessage {
public:
    QueryOrderRequest(ResultCallback onResult, std::string orderNo)
        : PayCenterMessage(std::move(onResult), "client/orders/query") {
        Attempts(5, 2, 60);
        AddParam("order_no", std::move(orderNo));
    }
};

}  // namespace holdout
