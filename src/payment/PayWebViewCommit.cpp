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
#include "payment/DepositInfoUI.h"
#include "payment/FunctionDefine.h"
#include "payment/PayWebViewCanvas.h"
#include "platform/core/GameObject.h"

namespace holdout {
namespace {

constexpr const char* kWaitName = "PayWebViewCanvas";
constexpr const char* kFailed = "<color=#00FFDFFF>Failed</color>";

int ErrorCode(const PayCenterResponse& response) { return response.error ? response.error->error_code : -1; }
std::string ErrorMessage(const PayCenterResponse& response) {
    return response.error ? response.error->error_msg.value_or("") : "";
}

bool PayCenterActive() {
    FunctionDefine* define = FunctionDefine::Instance();
    return define && define->isPayCenter;
}

}  // namespace

void PayWebViewCanvas::ConfirmCommit(const std::string& orderNo, int payStatus, const std::string& endUrl,
                                     const std::string& urlParams) {
    if (PayCenterActive()) return PayCenterCommit(orderNo, payStatus);
    ChargeServerCommit(params_.order_id, endUrl, urlParams);
}

void PayWebViewCanvas::PayCenterCommit(const std::string& orderNo, int payStatus) {
    if (buyStatus > 0) return;
    SumLoadTimes();
    buyStatus = 1;
    Ref<PayWebViewCanvas> canvas(this);
    auto request = std::make_unique<QueryOrderRequest>(
        [canvas](const std::string& text) {
            PayWebViewCanvas* self = canvas.Get();
            if (!self) return;
            self->buyStatus = 2;
            auto answer = PayCenterResponse::ToObject<QueryOrderResponse>(text);
            if (!answer.IsFailed()) return self->PayCenterResult(answer);
            HelperFuncs::ShowNotification(kFailed);
            self->OnClose(true);
            self->Fail(ErrorCode(answer), ErrorMessage(answer), false, false);
        },
        orderNo);
    request->AddParam("pay_status", payStatus);
    request->SetWaitName(kWaitName);
    PayCenterClient::Get(std::move(request));
    HideWebView();
    gameObject().SetActive(false);
}

void PayWebViewCanvas::PayCenterResult(const QueryOrderResponse& response) {
    params_.channel.clear();
    buyStatus = 3;
    if (response.data.State() == QueryOrderState::PaySuccess) {
        Succeed();
        if (params_.deposite_type == "paypal") {
            if (DepositInfoUI* deposit = DepositInfoUI::Instance()) deposit->CloseUI();
        }
    } else {
        HelperFuncs::ShowNotification(kFailed);
        Fail(ErrorCode(response), ErrorMessage(response), true, IsFinalOrderState(response.data.State()));
    }
    OnClose(true);
}

void PayWebViewCanvas::ChargeServerCommit(const std::string& orderId, const std::string& endUrl,
                                          const std::string& urlParams) {
    if (buyStatus > 0) return;
    SumLoadTimes();
    buyStatus = 1;
    Ref<PayWebViewCanvas> canvas(this);
    auto request = std::make_unique<ChargeWebviewCommitRequest>(
        [canvas](const Response& reply) {
            PayWebViewCanvas* self = canvas.Get();
            if (!self) return;
            self->buyStatus = 2;
            if (reply.code != 0) {
                HelperFuncs::ShowNotification(kFailed);
                self->OnClose(true);
                return self->Fail(reply.code, reply.error, false, false);
            }
            if (const auto* commit = dynamic_cast<const ChargeWebviewCommitResponse*>(&reply))
                self->ChargeServerResult(*commit);
        },
        orderId, endUrl, urlParams);
    request->waitName = kWaitName;
    GameServerClient::Post(std::move(request));
    HideWebView();
    gameObject().SetActive(false);
}

void PayWebViewCanvas::ChargeServerResult(const ChargeWebviewCommitResponse& response) {
    buyStatus = 3;
    if (response.data.status == static_cast<int>(QueryOrderState::PaySuccess)) {
        Succeed();
    } else {
        HelperFuncs::ShowNotification(kFailed);
        Fail(-1, response.data.error, true, IsFinalOrderState(static_cast<QueryOrderState>(response.data.status)));
    }
    OnClose(true);
}

void PayWebViewCanvas::Succeed() { ChargeLedger::Succeed(params_.order_id, commodity); }

void PayWebViewCanvas::Fail(int errorCode, const std::string& errorMsg, bool isCallBack, bool final) {
    ChargeLedger::Fail(params_.order_id, commodity, errorCode, errorMsg, isCallBack, final);
}

}  // namespace holdout
