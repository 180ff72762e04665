/*
 * Builds reply fragments from constants and from the order passed in, keeping no state; the
 * ordered JSON type sends keys in the order written here.
 */
#include "paysandbox/sandbox/OrderJson.h"

#include "paysandbox/sandbox/CheckoutUrls.h"

namespace holdout::paysandbox {

OrderedJson MonitorJson() { return {{"sub_string", CheckoutUrls::MonitorFragments()}}; }

OrderedJson BalanceJson(double money) { return {{"money", money}, {"chips", 0}, {"bonus", 0.0}}; }

OrderedJson AdjustJson() { return {{"amount", 0.0}, {"is_push", 0}}; }

int StatusNumber(const Order& order) { return static_cast<int>(order.status); }

OrderedJson QueriedOrderJson(const Order& order) {
    // Decided by status, not by payAt: an order forced from PaySuccess to PayBacked still holds
    // its payAt, but answers with an empty "pay_at".
    const bool paid = order.status == QueryOrderState::PaySuccess;
    return {{"request_id", order.requestId},
            {"order_no", order.orderNo},
            {"app_order_id", order.appOrderId},
            {"currency", order.currency},
            {"amount", order.amount},
            {"fee", "0.00"},
            {"net_amount", order.amount},
            {"status", StatusNumber(order)},
            {"created_at", std::to_string(order.createdAt)},
            {"pay_at", paid ? std::to_string(order.payAt) : ""}};
}

}  // namespace holdout::paysandbox
