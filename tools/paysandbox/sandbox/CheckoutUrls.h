#pragma once
// Where the checkout pages live, and the address fragments the game's web view watches for:
// every button of every page ends on a landing address that contains one of them, except Pay
// while the never-land switch is on.

#include <string>
#include <vector>

namespace holdout::paysandbox {

struct CheckoutUrls {
    static constexpr const char* kReturnPath = "/checkout/return";  // paid, or the payment failed
    static constexpr const char* kCancelPath = "/checkout/cancel";  // the player gave up
    // Where Pay leads while the never-land switch is on: on no monitored address.
    static constexpr const char* kPendingPath = "/checkout/pending";

    static std::vector<std::string> MonitorFragments() { return {kReturnPath, kCancelPath}; }
    static std::string PaypalPage(const std::string& baseUrl, const std::string& orderNo) {
        return baseUrl + "/checkout/paypal?order_no=" + orderNo;
    }
    static std::string CardPage(const std::string& baseUrl, const std::string& orderNo) {
        return baseUrl + "/checkout/3ds?order_no=" + orderNo;
    }
};

}  // namespace holdout::paysandbox
