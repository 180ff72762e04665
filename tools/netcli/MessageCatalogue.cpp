/*
 * Builds a message from the command line by class name. Each server has a table from name to a
 * small factory, and the factory takes the constructor arguments it needs out of MessageArgs by
 * key. MakeMessage looks the name up, falls back to a bare request for a name it does not find,
 * and then adds the arguments left over. A missing or mistyped argument does not stop this: a
 * message is still returned, so the caller has to look at args.error() before using it.
 */
#include "MessageCatalogue.h"

#include <functional>
#include <map>

#include "net/gameserver/ChargeChannelPayCRequest.h"
#include "net/gameserver/ChargeChannelRequest.h"
#include "net/gameserver/ChargeCreateCreditRequest.h"
#include "net/gameserver/ChargeCreateRequest.h"
#include "net/gameserver/ChargeFormCommitRequest.h"
#include "net/gameserver/ChargeMallRequest.h"
#include "net/gameserver/ChargeRecommendChannelRequest.h"
#include "net/gameserver/ChargeWebviewCommitRequest.h"
#include "net/gameserver/CraeteOrderPayCRequest.h"
#include "net/gameserver/KYCCompleteRequest.h"
#include "net/gameserver/KYCOptionalGetRewardRequest.h"
#include "net/gameserver/KYCOptionalInfoRequest.h"
#include "net/gameserver/KYCStatusRequest.h"
#include "net/gameserver/KYCTokenRequest.h"
#include "net/gameserver/QueryOrderPayCRequest.h"
#include "net/paycenter/GetMerchantRequest.h"
#include "net/paycenter/LaunchApplePayRequest.h"
#include "net/paycenter/LaunchCreditCardRequest.h"
#include "net/paycenter/LaunchPaypalRequest.h"
#include "net/paycenter/QueryOrderRequest.h"

namespace holdout {
namespace {

// MessageArgs comes by non-const reference because taking an argument removes it from the list.
template <class Base>
using Factory = std::function<std::unique_ptr<Base>(MessageArgs&)>;

// Passes nullptr as the first constructor argument of each message, with the command line's values
// after it.
template <class T, class... Args>
std::unique_ptr<T> Make(Args&&... args) {
    return std::make_unique<T>(nullptr, std::forward<Args>(args)...);
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Keys are matched exactly, so a spelling such as CraeteOrderPayCRequest must be typed as it
// stands.
const std::map<std::string, Factory<HttpRequest>>& GameServerMessages() {
    static const std::map<std::string, Factory<HttpRequest>> messages{
        {"ChargeMallRequest", [](MessageArgs&) { return Make<ChargeMallRequest>(); }},
        {"ChargeChannelRequest", [](MessageArgs&) { return Make<ChargeChannelRequest>(); }},
        {"ChargeChannelPayCRequest", [](MessageArgs&) { return Make<ChargeChannelPayCRequest>(); }},
        {"ChargeRecommendChannelRequest", [](MessageArgs&) { return Make<ChargeRecommendChannelRequest>(); }},
        {"ChargeCreateRequest", [](MessageArgs& a) {
             // The arguments are taken in separate statements because C++ leaves the order of
             // evaluation inside a call open. This way a missing method is reported before a
             // missing name, and only the last value can be taken inside the call itself.
             std::string method = a.Text("method");
             std::string name = a.Text("name");
             return Make<ChargeCreateRequest>(method, name, a.Int("charge_id"));
         }},
        {"ChargeCreateCreditRequest", [](MessageArgs&) { return Make<ChargeCreateCreditRequest>(); }},
        {"ChargeFormCommitRequest", [](MessageArgs&) { return Make<ChargeFormCommitRequest>(); }},
        {"ChargeWebviewCommitRequest", [](MessageArgs& a) {
             std::string order = a.Text("order_id");
             std::string endUrl = a.Text("end_url");
             return Make<ChargeWebviewCommitRequest>(order, endUrl, a.Text("url_params"));
         }},
        {"CraeteOrderPayCRequest", [](MessageArgs& a) {
             // The same order rule: name, then charge_id, then use_channel_recommend.
             std::string name = a.Text("name");
             int charge = a.Int("charge_id");
             return Make<CraeteOrderPayCRequest>(name, charge, a.Int("use_channel_recommend"));
         }},
        {"QueryOrderPayCRequest", [](MessageArgs& a) { return Make<QueryOrderPayCRequest>(a.Text("app_order_id")); }},
        {"KYCStatusRequest", [](MessageArgs& a) { return Make<KYCStatusRequest>(a.Text("kyc_level")); }},
        {"KYCTokenRequest", [](MessageArgs& a) { return Make<KYCTokenRequest>(a.Text("kyc_level")); }},
        {"KYCOptionalInfoRequest", [](MessageArgs& a) { return Make<KYCOptionalInfoRequest>(a.Text("kyc_level")); }},
        {"KYCOptionalGetRewardRequest", [](MessageArgs& a) { return Make<KYCOptionalGetRewardRequest>(a.Text("kyc_level")); }},
        {"KYCCompleteRequest", [](MessageArgs& a) {
             std::string level = a.Text("kyc_level");
             return Make<KYCCompleteRequest>(level, a.Int("kyc_type"));
         }},
    };
    return messages;
}

const std::map<std::string, Factory<PayCenterRequest>>& PayCenterMessages() {
    static const std::map<std::string, Factory<PayCenterRequest>> messages{
        {"LaunchPaypalRequest", [](MessageArgs&) { return Make<LaunchPaypalRequest>(); }},
        {"LaunchCreditCardRequest", [](MessageArgs&) { return Make<LaunchCreditCardRequest>(); }},
        {"LaunchApplePayRequest", [](MessageArgs&) { return Make<LaunchApplePayRequest>(); }},
        {"GetMerchantRequest", [](MessageArgs& a) { return Make<GetMerchantRequest>(a.Text("group")); }},
        {"QueryOrderRequest", [](MessageArgs& a) { return Make<QueryOrderRequest>(a.Text("order_no")); }},
    };
    return messages;
}

// The named message, or a bare record for the API path; the arguments left over are added.
template <class Base>
std::unique_ptr<Base> MakeMessage(const std::map<std::string, Factory<Base>>& messages, const std::string& target, MessageArgs& args) {
    auto it = messages.find(target);
    std::unique_ptr<Base> request;
    if (it != messages.end()) {
        request = it->second(args);
    } else {
        // Any name not in the table is taken as an API path, so a misspelt class name gives a bare
        // request with that text as its api.
        request = std::make_unique<Base>();
        request->api = target;
    }
    // Must come after the factory has run, or its constructor arguments would be added as extras
    // too. With ChargeCreateRequest and method, name, charge_id and lang given, only lang is added
    // here; a bare request gets all four.
    for (const RequestParam& p : args.rest()) request->AddParam(p.key, p.value);
    return request;
}

}  // namespace

std::unique_ptr<HttpRequest> MakeGameServerMessage(const std::string& target, MessageArgs& args) {
    return MakeMessage(GameServerMessages(), target, args);
}

std::unique_ptr<PayCenterRequest> MakePayCenterMessage(const std::string& target, MessageArgs& args) {
    return MakeMessage(PayCenterMessages(), target, args);
}

}  // namespace holdout
