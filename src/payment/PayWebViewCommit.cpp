// How the payment web view asks for the order's final state: the pay center's order query, or
// the charge server's web-view commit, and how their answers are reported. Each commit happens
// once per Show: buyStatus moves 0 → 1 (sent) → 2 (answered) → 3 (reported).

#include "common/HelperFuncs.h"
#include "net/gameserver/ChargeWebviewCommitRequest.h"
#include "net/gameserver/GameServerClient.h"
#include "net/paycenter/PayCenterClient.h"
#include "net/paycenter/QueryOrderRequest.h"
#include "net/paycenter/QueryOrderResponse.h"
#include "payment/ChargeLedger.h"
#include "payment/CreditCardUI.h"
#include "payment/DepositInfoUI.h"
#include "payment/FunctionDefine.h"
#include "payment/PayCenterRefusal.h"
#include "payment/PayWebViewCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

constexpr const char* kPageCanvasWait = "PayWebViewCanvas";

constexpr const char* kCardPayment = "credit_card";

// Card payments are always the pay center's, whichever path PayPal takes.
bool PayCenterActive(const PayWebViewParams& params) {
    // With no FunctionDefine present, the charge server is used for everything but card payments.
    FunctionDefine* define = FunctionDefine::Instance();
    return (define && define->isPayCenter) || params.deposite_type == kCardPayment;
}

}  // namespace

// Each path uses part of the arguments: the pay center gets the order number and the status, the
// charge server gets params_.order_id with the end address and the parameters.
void PayWebViewCanvas::ConfirmCommit(const std::string& orderNo, int payStatus, const std::string& endUrl,
                                     const std::string& urlParams) {
    if (PayCenterActive(params_)) return PayCenterCommit(orderNo, payStatus);
    ChargeServerCommit(params_.order_id, endUrl, urlParams);
}

// What a commit was sent for: its answer reports that order even if the screen has moved on to
// another payment meanwhile.
struct PayWebViewCanvas::Committed {
    PayWebViewParams params;
    Commodity commodity;
};

// The screen's own state follows an answer only while it still shows the order committed.
PayWebViewCanvas* PayWebViewCanvas::ShowingOrder(const Ref<PayWebViewCanvas>& canvas, const Committed& sent) {
    // Say the answer for order A arrives while order B is shown: this gives null, so B's buyStatus
    // and view are left alone, yet the callers still report A to the ledger from their own copy. A
    // canvas that no longer exists gives null in the same way.
    PayWebViewCanvas* self = canvas.Get();
    return self && self->params_.order_id == sent.params.order_id ? self : nullptr;
}

void PayWebViewCanvas::PayCenterCommit(const std::string& orderNo, int payStatus) {
    if (buyStatus > 0) return;
    SumLoadTimes();
    // Set before sending, so that a close that follows cannot commit again, and a reply handled
    // inside Get would not have its 2 or 3 overwritten.
    buyStatus = 1;
    // The callback holds a Ref and copies instead of `this`, because the answer may come after the
    // canvas is gone or after Show has replaced params_.
    Ref<PayWebViewCanvas> canvas(this);
    auto request = std::make_unique<QueryOrderRequest>(
        [canvas, sent = Committed{params_, commodity}](const std::string& text) {
            PayWebViewCanvas* self = ShowingOrder(canvas, sent);
            if (self) self->buyStatus = 2;
            auto answer = PayCenterResponse::ToObject<QueryOrderResponse>(text);
            // A failed reply does not tell how the order ended, so buyStatus stays at 2 and Fail
            // gets false where PayCenterResult passes IsFinalOrderState.
            if (!answer.IsFailed()) return PayCenterResult(canvas, sent, answer);
            HelperFuncs::ShowNotification(kFailedNotice);
            if (self) self->OnClose(true);
            ChargeLedger::Fail(sent.params.order_id, sent.commodity, RefusalCode(answer), RefusalMessage(answer), false, false);
        },
        orderNo);
    request->AddParam("pay_status", payStatus);
    request->SetWaitName(kPageCanvasWait);
    PayCenterClient::Get(std::move(request));
    // The page leaves the screen while the answer is awaited; the view itself is only hidden here
    // and is retired by OnClose.
    HideWebView();
    gameObject().SetActive(false);
}

void PayWebViewCanvas::PayCenterResult(const Ref<PayWebViewCanvas>& canvas, const Committed& sent,
                                       const QueryOrderResponse& response) {
    PayWebViewCanvas* self = ShowingOrder(canvas, sent);
    if (self) {
        self->params_.channel.clear();
        self->buyStatus = 3;
    }
    // PaySuccess alone counts as paid. Other states, final or not, show the failure notice, and
    // the last argument of Fail tells the ledger whether the state can still change.
    if (response.data.State() == QueryOrderState::PaySuccess) {
        ChargeLedger::Succeed(sent.params.order_id, sent.commodity);
        if (sent.params.deposite_type == "paypal") {
            if (DepositInfoUI* deposit = DepositInfoUI::Instance()) deposit->CloseUI();
        } else if (sent.params.deposite_type == kCardPayment) {
            if (CreditCardUI* form = CreditCardUI::Instance()) form->CloseUI();
        }
    } else {
        HelperFuncs::ShowNotification(kFailedNotice);
        // A reply that carries no error gives the code -1 and an empty message.
        ChargeLedger::Fail(sent.params.order_id, sent.commodity, RefusalCode(response), RefusalMessage(response), true,
                           IsFinalOrderState(response.data.State()));
    }
    if (self) self->OnClose(true);
}

void PayWebViewCanvas::ChargeServerCommit(const std::string& orderId, const std::string& endUrl,
                                          const std::string& urlParams) {
    // The same gate and order of steps as in PayCenterCommit; buyStatus is shared, so one Show
    // sends one commit whichever path is taken.
    if (buyStatus > 0) return;
    SumLoadTimes();
    buyStatus = 1;
    Ref<PayWebViewCanvas> canvas(this);
    auto request = std::make_unique<ChargeWebviewCommitRequest>(
        [canvas, sent = Committed{params_, commodity}](const Response& reply) {
            PayWebViewCanvas* self = ShowingOrder(canvas, sent);
            if (self) self->buyStatus = 2;
            if (reply.code != 0) {
                HelperFuncs::ShowNotification(kFailedNotice);
                if (self) self->OnClose(true);
                return ChargeLedger::Fail(sent.params.order_id, sent.commodity, reply.code, reply.error, false, false);
            }
            // The callback receives the base Response; the order's status is in the derived type,
            // so the cast is needed to reach it.
            if (const auto* commit = dynamic_cast<const ChargeWebviewCommitResponse*>(&reply))
                ChargeServerResult(canvas, sent, *commit);
        },
        orderId, endUrl, urlParams);
    request->waitName = kPageCanvasWait;
    GameServerClient::Post(std::move(request));
    HideWebView();
    gameObject().SetActive(false);
}

void PayWebViewCanvas::ChargeServerResult(const Ref<PayWebViewCanvas>& canvas, const Committed& sent,
                                          const ChargeWebviewCommitResponse& response) {
    PayWebViewCanvas* self = ShowingOrder(canvas, sent);
    if (self) self->buyStatus = 3;
    int status = response.data.status;
    // The charge server's status is read with the pay center's QueryOrderState numbers. Unlike
    // PayCenterResult, this path closes no deposit or card screen.
    if (status == static_cast<int>(QueryOrderState::PaySuccess)) {
        ChargeLedger::Succeed(sent.params.order_id, sent.commodity);
    } else {
        HelperFuncs::ShowNotification(kFailedNotice);
        // The reply's own code is 0 by now, the value for success, so -1 is reported along with
        // the server's error text.
        ChargeLedger::Fail(sent.params.order_id, sent.commodity, -1, response.data.error, true,
                           IsFinalOrderState(static_cast<QueryOrderState>(status)));
    }
    if (self) self->OnClose(true);
}

}  // namespace holdout
