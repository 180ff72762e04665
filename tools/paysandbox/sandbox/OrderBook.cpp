/*
 * Keeps the orders in one map by order number, and a second map that leads from app order id to
 * order number. Create fills both under one lock and nothing removes an entry, so an id found in
 * the second map has its order in the first. Callers receive copies: changing one does not change
 * the book, which takes new states through Settle and Force, both built on Update.
 */
#include "paysandbox/sandbox/OrderBook.h"

#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {

std::optional<Order> OrderBook::Create(Order draft) {
    std::lock_guard lock(mutex_);
    const std::string number = std::to_string(nextNumber_);
    draft.orderId = draft.channel + "_" + number;
    if (draft.appOrderId.empty()) draft.appOrderId = draft.orderId;
    // Checked before the counter moves, so a refused draft uses up no number. The first PayPal
    // order gets 1001, "PC1001", "paypal_1001" and "req-1001".
    if (byAppOrderId_.count(draft.appOrderId)) return std::nullopt;
    draft.number = nextNumber_++;
    draft.orderNo = "PC" + number;
    draft.requestId = "req-" + number;
    draft.createdAt = WallClock::NowSeconds();
    if (autoSettle_) {
        draft.status = *autoSettle_;
        if (draft.status == QueryOrderState::PaySuccess) draft.payAt = draft.createdAt;
    }
    orders_[draft.orderNo] = draft;
    byAppOrderId_[draft.appOrderId] = draft.orderNo;
    return draft;
}

void OrderBook::SetAutoSettle(std::optional<QueryOrderState> state) {
    std::lock_guard lock(mutex_);
    autoSettle_ = state;
}

std::optional<QueryOrderState> OrderBook::autoSettle() const {
    std::lock_guard lock(mutex_);
    return autoSettle_;
}

std::optional<Order> OrderBook::FindByOrderNo(const std::string& orderNo) const {
    return FindWhere([&](const Order& order) { return order.orderNo == orderNo; });
}

std::optional<Order> OrderBook::FindByOrderId(const std::string& orderId) const {
    return FindWhere([&](const Order& order) { return order.orderId == orderId; });
}

std::optional<Order> OrderBook::FindByAppOrderId(const std::string& appOrderId) const {
    std::lock_guard lock(mutex_);
    const auto found = byAppOrderId_.find(appOrderId);
    if (found == byAppOrderId_.end()) return std::nullopt;
    return orders_.at(found->second);
}

std::optional<Order> OrderBook::Settle(const std::string& orderNo, QueryOrderState state) {
    return Update(orderNo, state, true);
}

std::optional<Order> OrderBook::Force(const std::string& orderNo, QueryOrderState state) {
    return Update(orderNo, state, false);
}

std::vector<Order> OrderBook::All() const {
    std::lock_guard lock(mutex_);
    std::vector<Order> all;
    // The keys sort as text, so "PC10000" comes before "PC1001"; the list is not strictly in order
    // of creation.
    for (const auto& [number, order] : orders_) all.push_back(order);
    return all;
}

std::optional<Order> OrderBook::FindWhere(const std::function<bool(const Order&)>& match) const {
    // The lock is held while match runs, and the mutex is not recursive, so match must not call
    // back into the book.
    std::lock_guard lock(mutex_);
    for (const auto& [number, order] : orders_)
        if (match(order)) return order;
    return std::nullopt;
}

std::optional<Order> OrderBook::Update(const std::string& orderNo, QueryOrderState state, bool onlyOpen) {
    std::lock_guard lock(mutex_);
    auto found = orders_.find(orderNo);
    if (found == orders_.end()) return std::nullopt;
    Order& order = found->second;
    order.followedUp = true;
    // The caller gets the order with its old state, not an empty result, and has to read status to
    // learn whether the move happened.
    if (onlyOpen && !order.IsOpen()) return order;
    order.status = state;
    if (state == QueryOrderState::PaySuccess) order.payAt = WallClock::NowSeconds();
    return order;
}

}  // namespace holdout::paysandbox
