#pragma once
// The small payment pages the game's web view (or the device browser) shows: a PayPal-like
// approval page and a card page with a 3-D Secure code step. Pay and Cancel post back here, set
// the order's state and land on an address holding one of the monitored fragments. The
// switches a test sets make a page hop to the second host name first, answer late, or keep Pay
// on a pending page that never lands.

#include <string>

#include "paysandbox/sandbox/Order.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace holdout::paysandbox {

class StopFlag;
struct SandboxContext;

class CheckoutPages {
public:
    // The code the 3-D Secure step accepts; the page shows it, as sandbox pages do.
    static constexpr const char* kSecureCode = "123456";

    using Body = std::string (*)(const Order&);

    CheckoutPages(SandboxContext& context, StopFlag& stop) : context_(context), stop_(stop) {}
    void Register(httplib::Server& server);

private:
    void ShowPage(const httplib::Request& req, httplib::Response& res, Body body);
    void Pay(const httplib::Request& req, httplib::Response& res, QueryOrderState outcome);

    SandboxContext& context_;
    StopFlag& stop_;
};

}  // namespace holdout::paysandbox
