/*
 * Answers the pay center's four calls, working on the order book and launch switches in the
 * context. Both launches follow one path: check the parameters, read the step, create the order,
 * settle it if the step is "complete", then describe it with LaunchData. The card launch adds form
 * fields and a helper script. QueryOrder later reads the same order by the order number the launch
 * returned.
 */
#include "paysandbox/sandbox/PayCenterHandlers.h"

#include <algorithm>
#include <cctype>

#include "paysandbox/sandbox/CheckoutUrls.h"
#include "paysandbox/sandbox/HelperScript.h"
#include "paysandbox/sandbox/OrderJson.h"
#include "paysandbox/sandbox/Signatures.h"

namespace holdout::paysandbox {
namespace {

bool AllDigits(const std::string& text, std::size_t least, std::size_t most) {
    return text.size() >= least && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Names the first absent key in list order; an empty value counts as absent.
std::optional<std::string> Missing(const ReceivedParams& params, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (params.Get(key).empty()) return std::string(key);
    return std::nullopt;
}

// Empty when the app order id is taken. Callers check that the id is present first, since the book
// would otherwise make one up.
std::optional<Order> NewOrder(const ReceivedParams& params, SandboxContext& context, const std::string& channel) {
    Order draft;
    draft.channel = channel;
    draft.appOrderId = params.Get("app_order_id");
    draft.amount = params.Get("amount");
    draft.currency = params.Get("currency", "USD");
    return context.orders.Create(draft);
}

// A launch names its own app order id; a second launch for one already paid for or pending
// would charge the player twice for one purchase.
PayCenterReply OrderTaken() { return PayCenterReply::Fail(PayCenterReply::kConflict, "app_order_id already has an order"); }

OrderedJson LaunchData(const Order& order, const std::string& step, const std::string& url) {
    return {{"step", step},           {"order_no", order.orderNo}, {"app_order_id", order.appOrderId},
            {"url", url},             {"status", StatusNumber(order)}, {"monitor", MonitorJson()}};
}

PayCenterReply LaunchPaypal(const ReceivedParams& params, SandboxContext& context) {
    if (auto key = Missing(params, {"app_order_id", "amount"}))
        return PayCenterReply::Fail(PayCenterReply::kBadRequest, "missing " + *key);
    // Read once, so the settling, the URL and the reply agree even if a test switches the step
    // meanwhile.
    const std::string step = context.paypalStep.Get();
    auto created = NewOrder(params, context, "paypal");
    if (!created) return OrderTaken();
    Order order = *created;
    // The order was just created and the book never removes one, so the result can be
    // dereferenced. If auto-settle already made it PayFailed, Settle leaves that: the reply then
    // says "complete" with status 2.
    if (step == "complete") order = *context.orders.Settle(order.orderNo, QueryOrderState::PaySuccess);
    const bool hasPage = LaunchStepSwitch::HasPage(step);
    return PayCenterReply::Ok(
        LaunchData(order, step, hasPage ? CheckoutUrls::PaypalPage(context.baseUrl, order.orderNo) : ""));
}

OrderedJson WaitFormFields() {
    return OrderedJson::array(
        {{{"key", "phone"}, {"type", "text"}, {"title", "Phone"}, {"placeholder", "+1 555 0100"}}});
}

// Card data is checked for shape only and never kept: the order holds no card number or CVC.
PayCenterReply LaunchCreditCard(const ReceivedParams& params, SandboxContext& context) {
    if (auto key = Missing(params, {"app_order_id", "amount", "card_number", "cvc", "year", "month"}))
        return PayCenterReply::Fail(PayCenterReply::kBadRequest, "missing " + *key);
    // Digits only, with no checksum: 16 digits with a CVC of 123 pass, but spaces between groups
    // fail. A rejected card creates no order, so its app order id stays free for another try.
    if (!AllDigits(params.Get("card_number"), 12, 19) || !AllDigits(params.Get("cvc"), 3, 4))
        return PayCenterReply::Fail(PayCenterReply::kBadRequest, "card rejected");
    const std::string step = context.cardStep.Get();
    auto created = NewOrder(params, context, "credit_card");
    if (!created) return OrderTaken();
    Order order = *created;
    if (step == "complete") order = *context.orders.Settle(order.orderNo, QueryOrderState::PaySuccess);
    const bool hasPage = LaunchStepSwitch::HasPage(step);
    OrderedJson data = LaunchData(order, step, hasPage ? CheckoutUrls::CardPage(context.baseUrl, order.orderNo) : "");
    // An explicit array() makes the empty case [] where a default JSON value would be null.
    data["fields"] = step == "wait_form" ? WaitFormFields() : OrderedJson::array();
    data["request_id"] = order.requestId;
    data["helpers"] = OrderedJson::array();
    // The "browser" step also has a page but gets no helper. The script is sealed with the pay
    // center's app secret.
    if (step == "webview")
        data["helpers"].push_back(
            {{"sub_string", "/checkout/3ds"},
             {"content", SealHelperScript(HelperScript::Source(), context.settings.keys.payCenterAppSecret)}});
    return PayCenterReply::Ok(data);
}

// "pay_status" 0 means the player closed the payment page first: an open order is abandoned.
PayCenterReply QueryOrder(const ReceivedParams& params, SandboxContext& context) {
    auto order = context.orders.FindByOrderNo(params.Get("order_no"));
    if (!order) return PayCenterReply::Fail(PayCenterReply::kNotFound, "unknown order_no");
    // Settle moves only open orders, so a paid order queried with "pay_status" 0 still answers
    // PaySuccess. The returned copy replaces the earlier one, so the reply shows the state after
    // the change.
    if (params.Get("pay_status") == "0") order = context.orders.Settle(order->orderNo, QueryOrderState::PayCancel);
    return PayCenterReply::Ok(QueriedOrderJson(*order));
}

PayCenterReply Merchant(const ReceivedParams& params, SandboxContext&) {
    return PayCenterReply::Ok(
        {{"id", 1}, {"merchant_id", "sandbox-merchant"}, {"gateway", "sandbox"}, {"group", params.Get("group")}});
}

}  // namespace

// The keys must match the path below "/api/v1/" exactly; PayCenterApi takes this map once, when it
// is constructed.
std::map<std::string, PayCenterHandler> PayCenterHandlers() {
    return {{"payments/paypal", LaunchPaypal},
            {"payments/credit_card", LaunchCreditCard},
            {"client/orders/query", QueryOrder},
            {"pay/merchant", Merchant}};
}

}  // namespace holdout::paysandbox
