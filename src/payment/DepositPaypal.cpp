// The deposit screen's two PayPal paths: the pay center's launch and order query, and the
// charge server's order creation. Callbacks keep the commodity they were sent for, so a
// reply that arrives after the player opened another pack still credits what was paid.

#include "common/DebugLog.h"
#include "common/HelperFuncs.h"
#include "net/gameserver/ChargeCreateRequest.h"
#include "net/gameserver/GameServerClient.h"
#include "net/paycenter/LaunchPaypalRequest.h"
#include "net/paycenter/LaunchPaypalResponse.h"
#include "net/paycenter/PayCenterClient.h"
#include "net/paycenter/QueryOrderRequest.h"
#include "payment/ChargeLedger.h"
#include "payment/DepositInfoUI.h"
#include "payment/PayCenterRefusal.h"
#include "payment/PayWebViewCanvas.h"
#include "platform/core/Log.h"

namespace holdout {
namespace {

constexpr const char* kDepositScreenWait = "DepositInfoUI";

std::string Purple(const std::string& text) { return std::string(DebugLog::Deposit) + text + std::string(DebugLog::End); }

void OpenWebView(const Commodity& commodity, PayWebViewParams params) {
    if (PayWebViewCanvas* canvas = PayWebViewCanvas::Instance()) return canvas->Show(commodity, std::move(params));
    Log::Error("no payment web view to show the page");
}

}  // namespace

// Opens a ledger entry, then posts the launch request; the rest happens in the answer. The step
// named there picks the path: "webview" shows the payment page, and "complete" goes straight to
// the order query.
void DepositInfoUI::OnPaypalCharge_PayC(const DepositChargeData& chargeData) {
    const Commodity paid = commodity_;
    // The entry has to exist before the request leaves, because the answer handler closes it or
    // adds the order number to it. If it cannot be opened, the player gets the failure notice and
    // nothing is sent.
    if (!ChargeLedger::Open(chargeData.app_order_id, paid.productId, ChargeLedger::kPayCenter))
        return HelperFuncs::ShowNotification(kFailedNotice);
    Ref<DepositInfoUI> screen(this);
    // The screen is held as a reference to be tested later, as the answer may outlive it. The
    // order id and commodity are copies, so opening the web view does not need the screen.
    auto onAnswer = [screen, paid, orderId = chargeData.app_order_id](const std::string& text) {
        auto answer = PayCenterResponse::ToObject<LaunchPaypalResponse>(text);
        if (answer.IsFailed()) {
            HelperFuncs::ShowNotification(kFailedNotice);
            DebugLog::LogError(std::string(DebugLog::DepositError) + "LaunchPaypalCharge_PayC: status=" +
                               std::to_string(answer.Status()) + " " + answer.ErrorString() + std::string(DebugLog::End));
            // No payment page has been opened at this point, so the entry is closed here and not
            // reported through Fail as a refused query is.
            return ChargeLedger::Close(orderId);
        }
        const LaunchPaypalData& data = answer.data;
        ChargeLedger::NoteOrderNo(orderId, data.order_no);  // saved before any page can open
        DebugLog::Log(Purple("LaunchPaypalCharge_PayC.order_no => " + data.order_no));
        if (data.step == "webview") {
            PayWebViewParams params;
            params.deposite_type = std::string(channel_key_paypal);
            params.charge_id = paid.id;
            params.order_id = orderId;
            params.order_no = data.order_no;
            params.url = data.url;
            params.sub_string = data.monitor.sub_string;
            params.currency = "USD";
            return OpenWebView(paid, std::move(params));
        }
        if (data.step == "complete") {
            // A launch reported as complete is not yet taken as paid: the order query decides, and
            // only its success state credits the pack.
            if (DepositInfoUI* ui = screen.Get()) ui->ConfirmCommitPaypalCharge_PayC(orderId, data.order_no);
            return;
        }
        DebugLog::LogError("paypal 充值不应该出现的步骤 payc_response.data.step = " + data.step);
    };
    auto request = std::make_unique<LaunchPaypalRequest>(std::move(onAnswer));
    request->AddParam("app_order_id", chargeData.app_order_id);
    request->AddParam("amount", chargeData.amount);
    request->AddParam("callback_url", chargeData.call_back_url);
    request->AddParam("currency", chargeData.currency);
    request->SetWaitName(kDepositScreenWait);
    PayCenterClient::Post(std::move(request));
}

// Sends the query with the pay center's order_no, while the ledger calls in the answer use the
// app's orderId. The two ids are not interchangeable.
void DepositInfoUI::ConfirmCommitPaypalCharge_PayC(const std::string& orderId, const std::string& order_no) {
    Ref<DepositInfoUI> screen(this);
    auto onAnswer = [screen, orderId, paid = commodity_](const std::string& text) {
        auto answer = PayCenterResponse::ToObject<QueryOrderResponse>(text);
        if (answer.IsFailed()) {
            HelperFuncs::ShowNotification(kFailedNotice);
            // Both flags are false because the query itself failed and told nothing about the
            // order. ConfirmResultPaypalCharge_PayC, which has a state to judge by, passes true
            // and whether that state is final.
            return ChargeLedger::Fail(orderId, paid, RefusalCode(answer), RefusalMessage(answer), false, false);
        }
        if (DepositInfoUI* ui = screen.Get()) ui->ConfirmResultPaypalCharge_PayC(orderId, paid, answer);
    };
    auto request = std::make_unique<QueryOrderRequest>(std::move(onAnswer), order_no);
    request->SetWaitName(kDepositScreenWait);
    PayCenterClient::Get(std::move(request));
}

// Only PaySuccess credits the commodity and closes the screen. Each other state, even one that is
// not final yet, shows the failure notice, leaves the screen open and goes to the ledger as a
// failure.
void DepositInfoUI::ConfirmResultPaypalCharge_PayC(const std::string& orderId, const Commodity& paid,
                                                   const QueryOrderResponse& response) {
    if (response.data.State() == QueryOrderState::PaySuccess) {
        ChargeLedger::Succeed(orderId, paid);
        return ClosePanel();
    }
    // An answer that passed IsFailed may still come without an error object, and the log then
    // shows an empty code.
    std::string code = response.error ? std::to_string(response.error->error_code) : "";
    DebugLog::LogError(std::string(DebugLog::DepositError) + "ConfirmResult: status=" +
                       std::to_string(response.data.status) + " error_code=" + code +
                       " tips_msg=" + RefusalMessage(response) + std::string(DebugLog::End));
    HelperFuncs::ShowNotification(kFailedNotice);
    ChargeLedger::Fail(orderId, paid, RefusalCode(response), RefusalMessage(response), true,
                       IsFinalOrderState(response.data.State()));
}

// Here the charge server makes the order, so the ledger entry can be opened only in the reply,
// under the server's order_id. On the pay center path the app's own id is entered before the
// request is sent.
void DepositInfoUI::OnPaypalCharge_BS(const DepositChargeData& chargeData) {
    auto onReply = [paid = commodity_](const Response& reply) {
        // The reply arrives as the base type. One with code 0 that is not a ChargeCreateResponse
        // is refused like an error, since it holds no order to read.
        const auto* created = dynamic_cast<const ChargeCreateResponse*>(&reply);
        if (reply.code != 0 || !created) return HelperFuncs::ShowNotification(kFailedNotice);
        // Stored before the risk and ledger checks, so it can hold an order for which no page was
        // opened.
        chargeCreateResponse = std::make_shared<ChargeCreateResponse>(*created);
        const ChargeCreateData& data = created->data;
        // An order in risk stops before the ledger, so there is no entry to close.
        if (data.IsInRisk()) return HelperFuncs::ShowNotification(kFailedNotice);
        // The same rule as on the pay center path: without a ledger entry no payment page opens.
        if (!ChargeLedger::Open(data.order_id, paid.productId, ChargeLedger::kChargeServer))
            return HelperFuncs::ShowNotification(kFailedNotice);
        PayWebViewParams params;
        params.order_id = data.order_id;
        params.url = data.url;
        params.charge_id = data.charge_id;
        params.sub_string = data.monitor.sub_string;
        params.deposite_type = std::string(channel_key_paypal);
        OpenWebView(paid, std::move(params));
    };
    auto request = std::make_unique<ChargeCreateRequest>(std::move(onReply), chargeData.method, chargeData.name,
                                                         commodity_.id);
    request->waitName = kDepositScreenWait;
    GameServerClient::Post(std::move(request));
}

}  // namespace holdout
