#pragma once
// Every order the sandbox has created, shared by both server formats and the checkout pages.
// Handlers run on the HTTP server's worker threads, so every operation takes the lock.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "paysandbox/sandbox/Order.h"

namespace holdout::paysandbox {

class OrderBook {
public:
    // Stores `draft` with a fresh number, order number, order id, request id and creation time;
    // an order without an app order id takes its order id as one. With auto-settle on, the new
    // order is settled in that state at once. An app order id names one order: nothing is
    // created when another order has it already.
    std::optional<Order> Create(Order draft);

    // The state every order created from now on is settled in, for runs that cannot click a
    // page; none turns it off.
    void SetAutoSettle(std::optional<QueryOrderState> state);
    std::optional<QueryOrderState> autoSettle() const;

    std::optional<Order> FindByOrderNo(const std::string& orderNo) const;
    std::optional<Order> FindByOrderId(const std::string& orderId) const;
    std::optional<Order> FindByAppOrderId(const std::string& appOrderId) const;

    // Moves an open order (created or paying) to `state`; a settled order keeps its state.
    // Either way the order counts as followed up.
    std::optional<Order> Settle(const std::string& orderNo, QueryOrderState state);
    // Sets any state, as a test asks through the admin endpoint.
    std::optional<Order> Force(const std::string& orderNo, QueryOrderState state);

    std::vector<Order> All() const;

private:
    std::optional<Order> FindWhere(const std::function<bool(const Order&)>& match) const;
    std::optional<Order> Update(const std::string& orderNo, QueryOrderState state, bool onlyOpen);

    mutable std::mutex mutex_;
    std::map<std::string, Order> orders_;  // by order number
    std::map<std::string, std::string> byAppOrderId_;  // order numbers
    int nextNumber_ = 1001;
    std::optional<QueryOrderState> autoSettle_;
};

}  // namespace holdout::paysandbox
