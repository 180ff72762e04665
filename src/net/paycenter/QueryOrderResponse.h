/*
 * Carries the answer to an order query from JSON into typed members. Fields is the one list used
 * for both reading and writing, and State turns the number received into the enum that decides
 * whether the order is paid, closed or still open.
 */
#pragma once
// An order as the pay center reports it; data.status is a QueryOrderState.

#include <string>

#include "net/paycenter/PayCenterResponse.h"
#include "net/paycenter/QueryOrderState.h"

namespace holdout {

struct QueryOrderData {
    std::string request_id;
    std::string order_no;
    std::string app_order_id;
    std::string currency;
    std::string amount;
    std::string fee;
    std::string net_amount;
    // The default 0 is Creat, which is neither paid nor final.
    int status = 0;
    std::string created_at;
    std::string pay_at;

    // The cast checks no range: a 7, say, equals no named state, so IsFinalOrderState is false for
    // it and the order stays open.
    QueryOrderState State() const { return static_cast<QueryOrderState>(status); }

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("request_id", self.request_id);
        io("order_no", self.order_no);
        io("app_order_id", self.app_order_id);
        io("currency", self.currency);
        io("amount", self.amount);
        io("fee", self.fee);
        io("net_amount", self.net_amount);
        io("status", self.status);
        io("created_at", self.created_at);
        io("pay_at", self.pay_at);
    }
};
HOLDOUT_JSON_RECORD(QueryOrderData)

using QueryOrderResponse = PayCenterDataResponse<QueryOrderData>;

}  // namespace holdout
