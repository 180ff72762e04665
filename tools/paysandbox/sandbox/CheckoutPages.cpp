#include "paysandbox/sandbox/CheckoutPages.h"

#include <httplib.h>

#include "paysandbox/sandbox/CheckoutUrls.h"
#include "paysandbox/sandbox/HtmlText.h"
#include "paysandbox/sandbox/OrderBook.h"

namespace holdout::paysandbox {
namespace {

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
    return "<h1>3-D Secure</h1><p>Your bank asks you to confirm this card payment.</p>" + OrderLine(order) +
           ActionForm("/checkout/3ds/pay", order, "Pay", codeField) + ActionForm("/checkout/cancel", order, "Cancel");
}

void NotFound(httplib::Response& res) {
    res.status = 404;
    res.set_content(Page("Unknown order", "<h1>Unknown order</h1>"), "text/html; charset=utf-8");
}

void Land(httplib::Response& res, const std::string& path, const Order& order, const std::string& result) {
    res.set_redirect(path + "?order_no=" + order.orderNo + "&result=" + result, 303);
}

}  // namespace

void CheckoutPages::Register(httplib::Server& server) {
    auto showPage = [this](std::string (*body)(const Order&)) {
        return [this, body](const httplib::Request& req, httplib::Response& res) {
            auto order = orders_.FindByOrderNo(req.get_param_value("order_no"));
            if (!order) return NotFound(res);
            orders_.Settle(order->orderNo, QueryOrderState::Paying);
            res.set_content(Page("Checkout", body(*order)), "text/html; charset=utf-8");
        };
    };
    server.Get("/checkout/paypal", showPage(PaypalBody));
    server.Get("/checkout/3ds", showPage(CardBody));

    server.Post("/checkout/paypal/pay", [this](const httplib::Request& req, httplib::Response& res) {
        auto order = orders_.Settle(req.get_param_value("order_no"), QueryOrderState::PaySuccess);
        if (!order) return NotFound(res);
        Land(res, CheckoutUrls::kReturnPath, *order, "paid");
    });
    server.Post("/checkout/3ds/pay", [this](const httplib::Request& req, httplib::Response& res) {
        const bool verified = req.get_param_value("code") == kSecureCode;
        auto order = orders_.Settle(req.get_param_value("order_no"),
                                    verified ? QueryOrderState::PaySuccess : QueryOrderState::PayFailed);
        if (!order) return NotFound(res);
        Land(res, CheckoutUrls::kReturnPath, *order, verified ? "paid" : "failed");
    });
    server.Post(CheckoutUrls::kCancelPath, [this](const httplib::Request& req, httplib::Response& res) {
        auto order = orders_.Settle(req.get_param_value("order_no"), QueryOrderState::PayCancel);
        if (!order) return NotFound(res);
        Land(res, CheckoutUrls::kCancelPath, *order, "cancelled");
    });

    auto landing = [this](const httplib::Request& req, httplib::Response& res) {
        auto order = orders_.FindByOrderNo(req.get_param_value("order_no"));
        if (!order) return NotFound(res);
        const bool paid = order->status == QueryOrderState::PaySuccess;
        const std::string text = paid ? "Payment complete" : "Payment not completed";
        res.set_content(Page(text, "<h1>" + text + "</h1>" + OrderLine(*order) + "<p>You can return to the game.</p>"),
                        "text/html; charset=utf-8");
    };
    server.Get(CheckoutUrls::kReturnPath, landing);
    server.Get(CheckoutUrls::kCancelPath, landing);
}

}  // namespace holdout::paysandbox
