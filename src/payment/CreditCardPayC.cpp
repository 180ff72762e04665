// The card form's way through the pay center: the launch with the card's fields, the step its
// answer names, and the order query that decides the outcome. Each order is in the purchase
// journal before its launch is sent, and the pay center's number is noted before any page
// opens. Callbacks keep the commodity they were sent for.

#include "common/DebugLog.h"
#include "common/HelperFuncs.h"
#include "net/common/OrderIds.h"
#include "net/paycenter/LaunchCreditCardRequest.h"
#include "net/paycenter/PayCenterClient.h"
#include "net/paycenter/QueryOrderRequest.h"
#include "payment/ChargeLedger.h"
#include "payment/CreditCardUI.h"
#include "payment/FunctionDefine.h"
#include "payment/PayCenterRefusal.h"
#include "payment/PayWebViewCanvas.h"
#include "platform/ui/Label.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace holdout {
namespace {

// Launch and query use the same wait name, so both steps address one indicator.
constexpr const char* kCardFormWait = "CreditCardUI";
constexpr const char* kChannel = "credit_card";

std::string Orange(const std::string& text) { return std::string(DebugLog::DepositError) + text + std::string(DebugLog::End); }

// MM/YY sends the year with its century, MM/YYYY as typed.
std::string CardYear(const std::string& date) {
    std::size_t slash = date.find('/');
    std::string year = slash == std::string::npos ? "" : date.substr(slash + 1);
    // Five characters are taken as MM/YY: 04/29 is sent as 2029. 04/2029 has seven, so its year
    // goes out unchanged.
    return date.size() == 5 ? "20" + year : year;
}

// Without a slash, find gives npos and substr returns the whole text.
std::string CardMonth(const std::string& date) { return date.substr(0, date.find('/')); }

const std::string& Text(const std::unique_ptr<NoticeInputField>& field) {
    // Static, because the function returns a reference that has to outlive the call when the field
    // is missing.
    static const std::string none;
    return field ? field->Value() : none;
}

}  // namespace

DepositChargeData CreditCardUI::CardChargeData() const {
    DepositChargeData data;
    data.name = kChannel;
    // Each call generates an order id, so launching the same pack again opens an order of its own
    // in the journal.
    data.app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId());
    data.amount = commodity.amount;
    data.call_back_url = DepositChargeData::kCallBackUrl;
    data.currency = "USD";
    data.charge_id = commodity.id;
    return data;
}

// Checked again here: a second press in the frame of the first finds the fields already empty.
void CreditCardUI::OnConfirm_PayC() {
    CheckFields();
    if (checkCount == 6) LaunchCharge_PayC(CardChargeData());
}

// The fields are emptied once the request holds them: the card data is not kept on the screen.
void CreditCardUI::LaunchCharge_PayC(const DepositChargeData& chargeData) {
    // Copied, because the answer arrives later and the form may be gone or show another pack by
    // then.
    const Commodity paid = commodity;
    const std::string orderId = chargeData.app_order_id;
    // Recording comes first: if it fails, no request is sent and the fields keep their text.
    if (!ChargeLedger::Open(orderId, paid.productId, ChargeLedger::kCreditCard))
        return HelperFuncs::ShowNotification(kFailedNotice);
    Ref<CreditCardUI> form(this);
    // The callback holds the form weakly and the order by value, so it can still do the journal's
    // part after the screen is destroyed.
    auto onAnswer = [form, paid, orderId](const std::string& text) {
        auto answer = PayCenterResponse::ToObject<LaunchCreditCardResponse>(text);
        // Done before the form is looked up, so the number is stored even when the screen is gone.
        // The later inquiry needs it.
        if (!answer.data.order_no.empty()) ChargeLedger::NoteOrderNo(orderId, answer.data.order_no);
        CreditCardUI* ui = form.Get();
        if (!ui) return;  // the order stays open and is asked about at the next start
        launchCreditCardPayResponse = answer;
        ui->launchedOrderId_ = orderId;
        if (answer.IsFailed()) {
            DebugLog::LogError(Orange("OnConfirm_PayC: status=" + std::to_string(answer.Status()) + " " +
                                      answer.ErrorString()));
            // A failed launch may still carry an order number. In that case the order query
            // decides the outcome instead of this reply; without a number, ConfirmCommit_PayC
            // closes the order.
            return ui->ConfirmCommit_PayC(orderId, answer.data.order_no);
        }
        DebugLog::Log(std::string(DebugLog::Deposit) + "OnConfirm_PayC.order_no => " + answer.data.order_no +
                      std::string(DebugLog::End));
        ui->OnSelectChargeStep_PayC(orderId, answer.data);
    };
    const std::string date = Text(if_carddate);
    auto request = std::make_unique<LaunchCreditCardRequest>(std::move(onAnswer));
    request->AddParam("app_order_id", orderId);
    request->AddParam("amount", chargeData.amount);
    request->AddParam("callback_url", chargeData.call_back_url);
    request->AddParam("currency", chargeData.currency);
    request->AddParam("country", std::string("US"));
    request->AddParam("card_number", if_cardnumber ? if_cardnumber->ToCardNumber() : "");
    request->AddParam("cvc", Text(if_cardcvc));
    request->AddParam("year", CardYear(date));
    request->AddParam("month", CardMonth(date));
    request->AddParam("first_name", Text(if_firstname));
    request->AddParam("last_name", Text(if_lastname));
    request->AddParam("email", Text(if_email));
    request->AddParam("white_list", std::string());
    request->SetWaitName(kCardFormWait);
    // The client owns the request from here on, so nothing may be added to it afterwards.
    PayCenterClient::Post(std::move(request));
    ClearFields();
}

// The step decides how the order goes on. "wait_form" reports a failure, "webview" and "browser"
// leave the order pending while the player is on a page, and "complete" goes straight to the order
// query.
void CreditCardUI::OnSelectChargeStep_PayC(const std::string& orderId, const LaunchCreditCardData& data) {
    const Commodity paid = commodity;
    if (data.step == "wait_form") {
        HelperFuncs::ShowNotification(kFailedNotice);
        // Not final: the launch was accepted, so the order remains pending and can still turn out
        // paid.
        return ChargeLedger::Fail(orderId, paid, -1, "OnSelectChargeStep_PayC wait_form", false, false);
    }
    if (data.step == "webview") {
        PayWebViewParams params;
        params.deposite_type = kChannel;
        params.charge_id = paid.id;
        params.order_id = orderId;
        params.order_no = data.order_no;
        params.url = data.url;
        params.currency = "USD";
        params.sub_string = data.monitor.sub_string;
        params.javascripts = data.HelperToJavaScript();
        // Both numbers travel with the page: order_id finds the order in the journal, order_no
        // names it to the pay center. Without a canvas only the log is written, and the order
        // stays pending.
        if (PayWebViewCanvas* canvas = PayWebViewCanvas::Instance()) return canvas->Show(paid, std::move(params));
        return Log::Error("no payment web view to show the card page");
    }
    // "complete" is not taken as proof of payment; nothing is credited until the query reports
    // PaySuccess.
    if (data.step == "complete") return ConfirmCommit_PayC(orderId, data.order_no);
    if (data.step == "browser") {
        // The flag records whether the address was really opened, so it is false again after a
        // failed attempt.
        IsBrowserMode = Device::Current().OpenUrl(data.url);
        if (!IsBrowserMode) HelperFuncs::ShowNotification(kFailedNotice);  // open: asked about at the next start
    }
}

void CreditCardUI::ConfirmCommit_PayC(const std::string& orderId, const std::string& order_no) {
    if (order_no.empty()) {
        DebugLog::Log("ConfirmCommit_PayC order_no = null");
        HelperFuncs::ShowNotification(kFailedNotice);
        return ChargeLedger::Close(orderId);  // the pay center never named it: nothing to ask about
    }
    Ref<CreditCardUI> form(this);
    // The failure branch does not touch the form, so the ledger is told even after the screen is
    // gone. A good answer is handled only while the form exists; otherwise the order stays
    // pending.
    auto onAnswer = [form, orderId, paid = commodity](const std::string& text) {
        auto answer = PayCenterResponse::ToObject<QueryOrderResponse>(text);
        // Two statuses are involved: this one says whether the query itself was answered, with 1
        // as success, and data.status then says what became of the order.
        if (answer.IsFailed()) {
            HelperFuncs::ShowNotification(kFailedNotice);
            // A failed query tells nothing about the payment, so the order must not be closed:
            // `final` is false.
            return ChargeLedger::Fail(orderId, paid, RefusalCode(answer), RefusalMessage(answer), false, false);
        }
        if (CreditCardUI* ui = form.Get()) ui->ConfirmResult_PayC(orderId, paid, answer);
    };
    auto request = std::make_unique<QueryOrderRequest>(std::move(onAnswer), order_no);
    request->SetWaitName(kCardFormWait);
    PayCenterClient::Get(std::move(request));
}

void CreditCardUI::ConfirmResult_PayC(const std::string& orderId, const Commodity& paid,
                                      const QueryOrderResponse& response) {
    if (response.data.State() == QueryOrderState::PaySuccess) {
        backShowUI.clear();
        // Returns only after the credit has been flushed, so the form does not close before that.
        // If the order was credited already, the ledger ignores the report and the form still
        // closes.
        ChargeLedger::Succeed(orderId, paid);
        return CloseUI();
    }
    // Left empty in the log when the reply has no error object, which is usual for an answered
    // query about an unpaid order.
    std::string code = response.error ? std::to_string(response.error->error_code) : "";
    DebugLog::LogError(Orange("ConfirmResult: status=" + std::to_string(response.data.status) + " error_code=" + code +
                              " tips_msg=" + RefusalMessage(response)));
    HelperFuncs::ShowNotification(kFailedNotice);
    // The order's state decides whether it is closed. PayFailed (2) or PayCancel (9) settles it,
    // while Paying (1) leaves it pending, although the player sees the same notice for each. This
    // is the one failure in this flow reported with isCallBack true.
    ChargeLedger::Fail(orderId, paid, RefusalCode(response), RefusalMessage(response), true,
                       IsFinalOrderState(response.data.State()));
}

}  // namespace holdout
