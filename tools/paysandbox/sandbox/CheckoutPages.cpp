/*
 * Serves the checkout pages and moves orders through their states as the player clicks. Register
 * ties the addresses to handlers: ShowPage draws a page with its forms and marks the order as
 * being paid, the forms post to Pay or the cancel handler, and those settle the order and redirect
 * to a landing page. Requests share no session; the order_no parameter is carried through every
 * form and redirect, and the order is looked up again each time. An unknown number ends in a 404
 * page.
 */
#include "paysandbox/sandbox/CheckoutPages.h"

#include <httplib.h>

#include "paysandbox/sandbox/CheckoutUrls.h"
#include "paysandbox/sandbox/HtmlText.h"
#include "paysandbox/sandbox/SandboxContext.h"
#include "paysandbox/sandbox/SandboxLog.h"
#include "paysandbox/sandbox/StopFlag.h"

namespace holdout::paysandbox {
namespace {

// The title is escaped here but the body is inserted as it is, so callers must escape any order
// text they put into it.
std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>" +
           EscapeHtml(title) +
           "</title><style>body{font-family:sans-serif;max-width:26em;margin:2em auto;padding:0 1em}"
           "button{font-size:1.1em;padding:.5em 1.5em;margin:.3em}</style></head><body>" +
           body + "</body></html>";
}

std::string OrderLine(const Order& order) {
    return "<p>Order <b id=\"order_no\">" + EscapeHtml(order.orderNo) + "</b>: " + EscapeHtml(order.amount) + " " +
           EscapeHtml(order.currency) + "</p>";
}

// The button text serves as its element id too, so renaming a button also changes the id. The
// action and extraFields go in unescaped and must be ready-made HTML.
std::string ActionForm(const std::string& action, const Order& order, const std::string& button,
                       const std::string& extraFields = "") {
    return "<form method=\"post\" action=\"" + action + "\"><input type=\"hidden\" name=\"order_no\" value=\"" +
           EscapeHtml(order.orderNo) + "\">" + extraFields + "<button type=\"submit\" id=\"" + button + "\">" +
           button + "</button></form>";
}

std::string PaypalBody(const Order& order) {
    return "<h1>PayPal Sandbox</h1><p>Approve this payment to Holdout.</p>" + OrderLine(order) +
           ActionForm("/checkout/paypal/pay", order, "Pay") + ActionForm("/checkout/cancel", order, "Cancel");
}

std::string CardBody(const Order& order) {
    const std::string codeField =
        "<p><label>Verification code <input id=\"code\" name=\"code\" autocomplete=\"one-time-code\"></label></p>"
        "<p>Sandbox code: " + std::string(CheckoutPages::kSecureCode) + "</p>";
    // The code field is passed into the Pay form so that it is posted together with the order
    // number; the Cancel form goes without it.
    return "<h1>3-D Secure</h1><p>Your bank asks you to confirm this card payment.</p>" + OrderLine(order) +
           ActionForm("/checkout/3ds/pay", order, "Pay", codeField) + ActionForm("/checkout/cancel", order, "Cancel");
}

void NotFound(httplib::Response& res) {
    res.status = 404;
    res.set_content(Page("Unknown order", "<h1>Unknown order</h1>"), "text/html; charset=utf-8");
}

void Land(httplib::Response& res, const std::string& path, const Order& order, const std::string& result) {
    // Status 303 makes the browser follow a POST with a GET, which is the method the landing pages
    // are registered for.
    res.set_redirect(path + "?order_no=" + order.orderNo + "&result=" + result, 303);
}

void LogPage(const httplib::Request& req, const Order& order, const std::string& outcome) {
    SandboxLog::Line(req.method + " " + req.path + " order " + order.orderNo + " -> " + outcome);
}

// The request names the server the way `baseUrl` does.
bool ArrivedAs(const httplib::Request& req, const std::string& baseUrl) {
    return "http://" + req.get_header_value("Host") == baseUrl;
}

}  // namespace

void CheckoutPages::ShowPage(const httplib::Request& req, httplib::Response& res, Body body) {
    auto order = context_.orders.FindByOrderNo(req.get_param_value("order_no"));
    if (!order) return NotFound(res);
    // One copy of the switches serves the whole request, so a change made during the delay does
    // not affect it.
    const Switches switches = context_.switches.Get();
    // The hop comes before the delay, so the player waits once, on the second host. The request
    // that follows the redirect carries that host's name and passes this test.
    if (switches.redirect && !ArrivedAs(req, context_.secondHostUrl)) {
        LogPage(req, *order, "302 to the second host name");
        return res.set_redirect(context_.secondHostUrl + req.path + "?order_no=" + order->orderNo, 302);
    }
    if (switches.pageDelayMs > 0) {
        LogPage(req, *order, "held " + std::to_string(switches.pageDelayMs) + " ms");
        // The sleep ends early with false when the sandbox stops. Returning here leaves the
        // order's state as it was.
        if (!stop_.SleepFor(switches.pageDelayMs)) {
            res.status = 503;  // the sandbox is stopping
            return;
        }
    }
    // The order is marked only once the page is about to be sent, not on a redirect or an
    // interrupted wait.
    context_.orders.Settle(order->orderNo, QueryOrderState::Paying);
    res.set_content(Page("Checkout", body(*order)), "text/html; charset=utf-8");
    LogPage(req, *order, "200");
}

// The pending page holds the order open: only the player's close (or a test) ends it.
void CheckoutPages::Pay(const httplib::Request& req, httplib::Response& res, QueryOrderState outcome) {
    auto order = context_.orders.FindByOrderNo(req.get_param_value("order_no"));
    if (!order) return NotFound(res);
    // Leaves before Settle, so pressing Pay in this mode does not change the order's state, even
    // for a wrong card code.
    if (context_.switches.Get().neverLand) {
        LogPage(req, *order, "303 pending, never lands");
        return Land(res, CheckoutUrls::kPendingPath, *order, "pending");
    }
    order = context_.orders.Settle(order->orderNo, outcome);
    Land(res, CheckoutUrls::kReturnPath, *order, outcome == QueryOrderState::PaySuccess ? "paid" : "failed");
}

// The handlers capture this object by pointer, so it must live as long as the server can call
// them.
void CheckoutPages::Register(httplib::Server& server) {
    auto showPage = [this](Body body) {
        // The body function is captured by value because the inner handler outlives this call.
        return
            [this, body](const httplib::Request& req, httplib::Response& res) { ShowPage(req, res, body); };
    };
    server.Get("/checkout/paypal", showPage(PaypalBody));
    server.Get("/checkout/3ds", showPage(CardBody));

    server.Post("/checkout/paypal/pay", [this](const httplib::Request& req, httplib::Response& res) {
        Pay(req, res, QueryOrderState::PaySuccess);
    });
    server.Post("/checkout/3ds/pay", [this](const httplib::Request& req, httplib::Response& res) {
        // A wrong or missing code is not asked for again: it settles the order as failed and lands
        // on the return page with result=failed.
        const bool verified = req.get_param_value("code") == kSecureCode;
        Pay(req, res, verified ? QueryOrderState::PaySuccess : QueryOrderState::PayFailed);
    });
    server.Post(CheckoutUrls::kCancelPath, [this](const httplib::Request& req, httplib::Response& res) {
        // Settle also serves as the lookup here, with an empty result meaning an unknown order.
        // Cancel does not look at the never-land switch, so it still reaches its landing page.
        auto order = context_.orders.Settle(req.get_param_value("order_no"), QueryOrderState::PayCancel);
        if (!order) return NotFound(res);
        Land(res, CheckoutUrls::kCancelPath, *order, "cancelled");
    });

    auto landing = [this](const httplib::Request& req, httplib::Response& res) {
        auto order = context_.orders.FindByOrderNo(req.get_param_value("order_no"));
        if (!order) return NotFound(res);
        // Goes by the order's stored state and not by the result in the address. Any state other
        // than PaySuccess, a cancelled or still open order included, reads as not completed.
        const bool paid = order->status == QueryOrderState::PaySuccess;
        const std::string text = paid ? "Payment complete" : "Payment not completed";
        res.set_content(Page(text, "<h1>" + text + "</h1>" + OrderLine(*order) + "<p>You can return to the game.</p>"),
                        "text/html; charset=utf-8");
    };
    server.Get(CheckoutUrls::kReturnPath, landing);
    server.Get(CheckoutUrls::kCancelPath, landing);
    // Only reads the order and offers no button or redirect, so the web view stays here until
    // something else ends it.
    server.Get(CheckoutUrls::kPendingPath, [this](const httplib::Request& req, httplib::Response& res) {
        auto order = context_.orders.FindByOrderNo(req.get_param_value("order_no"));
        if (!order) return NotFound(res);
        res.set_content(Page("Processing", "<h1>Processing your payment</h1>" + OrderLine(*order) +
                                               "<p>Please wait while your bank confirms the payment.</p>"),
                        "text/html; charset=utf-8");
    });
}

}  // namespace holdout::paysandbox
