#pragma once
// One payment order as the sandbox keeps it. Card numbers and CVCs are never part of it.

#include <cstdint>
#include <optional>
#include <string>

namespace holdout::paysandbox {

// The order states the game reads from an order query.
enum class QueryOrderState { Creat = 0, Paying = 1, PayFailed = 2, PaySuccess = 3, PayBacking = 4, PayBacked = 5,
                             PayCancel = 9 };

std::optional<QueryOrderState> OrderStateFromInt(int value);

struct Order {
    int number = 0;          // the sandbox's running order number, the "id" of replies
    std::string orderNo;     // pay-center order number; also the key of the checkout pages
    std::string orderId;     // charge-server order id, "<channel>_<n>"
    std::string appOrderId;  // the game's own order id (pay-center orders)
    std::string requestId;
    std::string channel;     // "paypal" or "credit_card"
    int chargeId = 0;
    std::string amount = "0";  // US dollars, in the text the game sent
    std::string currency = "USD";
    QueryOrderState status = QueryOrderState::Creat;
    std::int64_t createdAt = 0;  // seconds since 1970
    std::int64_t payAt = 0;      // 0 until paid
    // Something was done with the order after it was created (its page shown, a commit, a state
    // set): whoever asked for it had its reply.
    bool followedUp = false;

    bool IsOpen() const { return status == QueryOrderState::Creat || status == QueryOrderState::Paying; }
    // The amount as a number; 0 when the text is not one.
    double AmountValue() const;
};

}  // namespace holdout::paysandbox
