// The charge server's own payment calls: the mall, channels, order creation and the web-view
// commit that reports an order's state.

#include "paysandbox/sandbox/ChargeServerRoutes.h"
#include "paysandbox/sandbox/CheckoutUrls.h"
#include "paysandbox/sandbox/HelperScript.h"
#include "paysandbox/sandbox/OrderJson.h"
#include "paysandbox/sandbox/SandboxCatalogue.h"
#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {
namespace {

// Used both to register the route and to cut the method off the path: "charge/create/paypal"
// leaves "paypal".
constexpr const char* kCreatePrefix = "charge/create/";

// The amount comes from the catalogue price of the charge id, not from the request. Empty when the
// order book refuses the draft, which callers answer with OrderTaken; otherwise the returned order
// carries the numbers the replies and page addresses use.
std::optional<Order> NewOrder(SandboxContext& context, const std::string& channel, int chargeId) {
    Order draft;
    draft.channel = channel;
    draft.chargeId = chargeId;
    draft.amount = SandboxCatalogue::PriceText(chargeId);
    return context.orders.Create(draft);
}

ApiReply OrderTaken() { return ApiReply::Fail(ApiReply::kCommonError, "app_order_id already has an order"); }

ApiReply Mall(const std::string&, const ReceivedParams&, SandboxContext&) {
    return ApiReply::Ok({{"list", SandboxCatalogue::Commodities()},
                         {"config", {{"diamond", "0"}}},
                         {"season_card_list", OrderedJson::array()}});
}

// Here "data" is itself an array with one object per channel, unlike the other replies, which put
// an object there.
ApiReply Channels(const std::string&, const ReceivedParams&, SandboxContext&) {
    return ApiReply::Ok({{{"name", "paypal"}, {"method", ""}, {"merchant_id", "sandbox-paypal"}},
                         {{"name", "credit_card"}, {"method", ""}, {"merchant_id", "sandbox-card"}}});
}

ApiReply RecommendChannel(const std::string&, const ReceivedParams&, SandboxContext&) {
    return ApiReply::Ok({{"channel", "paypal"}, {"fields", OrderedJson::array()}});
}

// "charge/create/" + method: the method may be empty; the channel comes in "name".
ApiReply Create(const std::string& api, const ReceivedParams& params, SandboxContext& context) {
    // "name" comes first and the path's tail is the fallback. The cut relies on the route having
    // matched the prefix, since substr throws when the path is shorter than that.
    std::string channel = params.Get("name", api.substr(std::string(kCreatePrefix).size()));
    // Reached when neither the name nor the path gives a channel, as with a bare "charge/create/".
    if (channel.empty()) channel = "paypal";
    const auto order = NewOrder(context, channel, params.GetInt("charge_id"));
    if (!order) return OrderTaken();
    // Only the exact name "credit_card" gets the card page; any other channel, known or not, is
    // shown the PayPal page.
    const bool card = channel == "credit_card";
    OrderedJson data = {{"step", "webview"},
                        {"charge_id", order->chargeId},
                        {"order_id", order->orderId},
                        {"url", card ? CheckoutUrls::CardPage(context.baseUrl, order->orderNo)
                                     : CheckoutUrls::PaypalPage(context.baseUrl, order->orderNo)},
                        {"monitor", MonitorJson()}};
    // The order and its page still exist in a risk period: a game that opened the page anyway
    // shows up as an order whose page was shown.
    if (const int riskSeconds = context.switches.Get().chargeRiskSeconds; riskSeconds > 0) {
        // Overwrites the step set above and adds the end of the period: with 300 seconds switched
        // on, the end time is five minutes after this reply is built. The url stays in the reply.
        data["step"] = "risk_control";
        data["risk_charge_end_time"] = WallClock::NowSeconds() + riskSeconds;
    }
    return ApiReply::Ok(data);
}

// Card orders have their own path, so the channel is fixed here and "name" is not read. The reply
// also carries a script list that Create does not send.
ApiReply CreateCredit(const std::string&, const ReceivedParams& params, SandboxContext& context) {
    const auto order = NewOrder(context, "credit_card", params.GetInt("charge_id"));
    if (!order) return OrderTaken();
    // Ties the Base64 script to the part of the address it belongs to; array() below makes this
    // single entry a list of one.
    const OrderedJson script = {{"sub_string", "/checkout/3ds"}, {"script", HelperScript::Base64Text()}};
    return ApiReply::Ok({{"step", "webview"},
                         {"charge_id", order->chargeId},
                         {"order_id", order->orderId},
                         {"url", CheckoutUrls::CardPage(context.baseUrl, order->orderNo)},
                         {"js", ""},
                         {"monitor", MonitorJson()},
                         {"javascript", OrderedJson::array({script})},
                         {"fields", OrderedJson::array()},
                         {"_channel", "credit_card"},
                         {"user_id", 0},
                         {"channel", "credit_card"}});
}

// Null data means success with no "data" member in the reply.
ApiReply FormCommit(const std::string&, const ReceivedParams&, SandboxContext&) { return ApiReply::Ok(nullptr); }

// The web view commits when its page reached an end address, or when the player closed it; an
// order still open by then was abandoned.
ApiReply WebviewCommit(const std::string&, const ReceivedParams& params, SandboxContext& context) {
    // The request names the order by order_id, while the order book settles by order number, so
    // the order is looked up first.
    auto order = context.orders.FindByOrderId(params.Get("order_id"));
    if (!order) return ApiReply::Fail(ApiReply::kCommonError, "unknown order_id");
    // The order is replaced by the one Settle returns, so the fields below describe it after
    // settling and not as it was found.
    order = context.orders.Settle(order->orderNo, QueryOrderState::PayCancel);
    // Only PaySuccess counts as paid. For a price of 4.99, a paid order reports 4.99 as balance
    // and charge_amount with no error; any other state reports 0 and an error text. The step is
    // "complete" and net_amount keeps the price in both cases, so the outcome has to be read from
    // the status.
    const bool paid = order->status == QueryOrderState::PaySuccess;
    const double money = paid ? order->AmountValue() : 0.0;
    return ApiReply::Ok({{"step", "complete"},
                         {"charge_id", order->chargeId},
                         {"status", StatusNumber(*order)},
                         {"order_id", order->orderId},
                         {"balance", BalanceJson(money)},
                         {"user_id", 0},
                         {"id", order->number},
                         {"error", paid ? "" : "payment not completed"},
                         {"error_handle", 0},
                         {"charge_amount", BalanceJson(money)},
                         {"channel", order->channel},
                         {"net_amount", order->amount},
                         {"adjust", AdjustJson()}});
}

}  // namespace

// The two calls that create orders are added with kCreatesOrder, the others without it.
// "charge/create/credit_card" also begins with the prefix but has an entry of its own, because its
// reply differs from Create's.
void RegisterChargeHandlers(ChargeServerRoutes& routes) {
    routes.Add("charge/mall", Mall);
    routes.Add("charge/channel", Channels);
    routes.Add("charge/recommend/channel", RecommendChannel);
    routes.AddPrefix(kCreatePrefix, Create, kCreatesOrder);
    routes.Add("charge/create/credit_card", CreateCredit, kCreatesOrder);
    routes.Add("charge/form/commit", FormCommit);
    routes.Add("charge/webview/commit", WebviewCommit);
}

}  // namespace holdout::paysandbox
