#pragma once
// The small payment pages the game's web view (or the device browser) shows: a PayPal-like
// approval page and a card page with a 3-D Secure code step. Pay and Cancel post back here, set
// the order's state and land on an address holding one of the monitored fragments.

#include <string>

namespace httplib {
class Server;
}

namespace holdout::paysandbox {

class OrderBook;

class CheckoutPages {
public:
    // The code the 3-D Secure step accepts; the page shows it, as sandbox pages do.
    static constexpr const char* kSecureCode = "123456";

    explicit CheckoutPages(OrderBook& orders) : orders_(orders) {}
    void Register(httplib::Server& server);

private:
    OrderBook& orders_;
};

}  // namespace holdout::paysandbox
