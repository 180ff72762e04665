// The charge server's relay to the pay center: channel lists, relay orders and their query.

#include "paysandbox/sandbox/CheckoutUrls.h"
#include "paysandbox/sandbox/ChargeServerRoutes.h"
#include "paysandbox/sandbox/OrderJson.h"
#include "paysandbox/sandbox/SandboxCatalogue.h"

namespace holdout::paysandbox {
namespace {

// Fixed values for the "kyc_info" of a new relay order; no request or order changes them.
OrderedJson KycInfoJson() {
    return {{"kyc_level", ""}, {"status", 0}, {"need_kyc", 0}, {"token", ""}, {"kyc_source", 0},
            {"is_artificial", false}};
}

// The query's counterpart of KycInfoJson: the same six members with the same values, plus five
// more, all constant as well.
OrderedJson KycOptionalJson() {
    return {{"token", ""}, {"kyc_level", ""}, {"status", 0}, {"need_kyc", 0}, {"reward_bonus", 0},
            {"kyc_type", 0}, {"kyc_source", 0}, {"is_artificial", false}, {"kyc_trigger_source", 0},
            {"real_certification", 0}, {"need_certification", 0}};
}

// Answers every caller alike: neither the parameters nor the context is read.
ApiReply UserChannels(const std::string&, const ReceivedParams&, SandboxContext&) {
    return ApiReply::Ok({{"white_list", OrderedJson::array()},
                         {"channel_list", {{"paypal", {"paypal"}}, {"credit_card", {"visa", "mastercard"}}}}});
}

// Creates an order from the request's channel and charge id. The draft gets no app order id here,
// so the reply takes it, like the amount and currency, from the order that Create returned.
ApiReply RelayOrder(const std::string&, const ReceivedParams& params, SandboxContext& context) {
    Order draft;
    draft.channel = params.Get("name", "paypal");
    // A missing or malformed charge_id becomes 0, which is no pack's id, so the order then costs
    // the catalogue's fallback price.
    draft.chargeId = params.GetInt("charge_id");
    // The price comes from the catalogue and not from the request: charge id 3 gives "20.00".
    draft.amount = SandboxCatalogue::PriceText(draft.chargeId);
    const auto order = context.orders.Create(draft);
    // An empty result means that no order was made, so it has to be answered before `order` is
    // dereferenced below.
    if (!order) return ApiReply::Fail(ApiReply::kCommonError, "app_order_id already has an order");
    return ApiReply::Ok({{"app_order_id", order->appOrderId},
                         {"amount", order->AmountValue()},
                         {"call_back_url", context.baseUrl + CheckoutUrls::kReturnPath},
                         {"currency", order->currency},
                         {"charge_id", order->chargeId},
                         {"step", "webview"},
                         {"except_risk_control", false},
                         {"app_data", ""},
                         {"white_list", OrderedJson::array()},
                         {"kyc_info", KycInfoJson()},
                         {"extra_params", OrderedJson::object()}});
}

// Reports an order's present state without changing it. A missing app_order_id is looked up as an
// empty string, and an id that finds no order gets a failure reply.
ApiReply RelayQuery(const std::string&, const ReceivedParams& params, SandboxContext& context) {
    const auto order = context.orders.FindByAppOrderId(params.Get("app_order_id"));
    if (!order) return ApiReply::Fail(ApiReply::kCommonError, "unknown app_order_id");
    // Decides two members of the reply: "balance" is built from the order's amount once it is paid
    // and from 0.0 before, and "tips_msg" is empty only for a paid order. "amount" and
    // "net_amount" show the full amount in either state.
    const bool paid = order->status == QueryOrderState::PaySuccess;
    return ApiReply::Ok({{"id", order->number},
                         {"order_no", order->orderNo},
                         {"app_order_id", order->appOrderId},
                         {"charge_id", order->chargeId},
                         {"amount", order->AmountValue()},
                         {"status", StatusNumber(*order)},
                         {"source_name", order->channel},
                         {"balance", BalanceJson(paid ? order->AmountValue() : 0.0)},
                         {"net_amount", order->AmountValue()},
                         {"recommend_charge", SandboxCatalogue::Commodities().front()},
                         {"error_code", 0},
                         {"error_msg", ""},
                         {"tips_msg", paid ? "" : "payment not completed"},
                         {"kyc_info_optional", KycOptionalJson()},
                         {"adjust", AdjustJson()}});
}

}  // namespace

void RegisterRelayHandlers(ChargeServerRoutes& routes) {
    routes.Add("payment/user/channel", UserChannels);
    // The one route here whose handler calls orders.Create, and the one registered with
    // kCreatesOrder.
    routes.Add("payment/order", RelayOrder, kCreatesOrder);
    routes.Add("payment/query", RelayQuery);
}

}  // namespace holdout::paysandbox
