/*
 * Runs the deposit screen: finds its parts, shows the price of the commodity it keeps and sends a
 * press on either payment button down its path. Both buttons meet in OnCharge, where the channel
 * key decides. PayPal gets a newly built order and goes to the pay center or the charge server,
 * while the card key passes the commodity to the card form and hides this screen. Show must come
 * before a charge, since it sets the commodity that the price, the order and the form are taken
 * from.
 */
#include "payment/DepositInfoUI.h"

#include "common/HelperFuncs.h"
#include "net/common/OrderIds.h"
#include "payment/CreditCardUI.h"
#include "payment/FunctionDefine.h"
#include "payment/ScreenPart.h"
#include "payment/SupportEmail.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"

namespace holdout {
namespace {

constexpr std::string_view kDepositScreenName = "deposit screen";

}  // namespace

void DepositInfoUI::InitInstance() {
    const Transform* info = transform().Find("No_Main/Info");
    text_amount = ScreenPart<Label>(info, "Amount/Value", kDepositScreenName);
    OnPaypal = ScreenPart<Button>(info, "Channels/OnPaypal", kDepositScreenName);
    OnCredit = ScreenPart<Button>(info, "Channels/OnCredit", kDepositScreenName);
    closeBtn = ScreenPart<Button>(&transform(), "No_Main/OnClose", kDepositScreenName);
    contactUsBtn = ScreenPart<Button>(&transform(), "No_Main/Contact/Button", kDepositScreenName);
    // Each payment button's object is named after the channel key that its press passes to
    // OnCharge.
    if (Button* paypal = OnPaypal.Get()) paypal->gameObject().SetName(std::string(channel_key_paypal));
    if (Button* card = OnCredit.Get()) card->gameObject().SetName(std::string(channel_key_credit_card));
    OnClick(*this, OnPaypal, [this] { OnCharge(channel_key_paypal); });
    OnClick(*this, OnCredit, [this] { OnCharge(channel_key_credit_card); });
    // Listeners already on these two buttons are removed first, so that a press runs just the
    // handler added below.
    for (Ref<Button>* button : {&closeBtn, &contactUsBtn})
        if (Button* b = button->Get()) b->onClick.Clear();
    OnClick(*this, closeBtn, [this] { OnCloseBtn(); });
    OnClick(*this, contactUsBtn, [this] { OnContactUsBtn(); });
    gameObject().SetActive(false);
}

void DepositInfoUI::Show(const Commodity& commodity) {
    commodity_ = commodity;
    gameObject().SetActive(true);
    UpdateUI();
}

void DepositInfoUI::UpdateUI() {
    if (Label* amount = text_amount.Get()) amount->text = "$" + HelperFuncs::AutoDoubleCash(commodity_.amount);
}

void DepositInfoUI::ClosePanel() { gameObject().SetActive(false); }

void DepositInfoUI::OnCharge(std::string_view channel_key) {
    if (channel_key == channel_key_paypal) {
        DepositChargeData chargeData = PaypalChargeData();
        FunctionDefine* define = FunctionDefine::Instance();
        // Without a payment configuration the order goes to the charge server, the same as when
        // isPayCenter is off.
        if (define && define->isPayCenter) return OnPaypalCharge_PayC(chargeData);
        return OnPaypalCharge_BS(chargeData);
    }
    // An unknown key is ignored without a message.
    if (channel_key != channel_key_credit_card) return;
    CreditCardUI* form = CreditCardUI::Instance();
    // Returning before ClosePanel keeps this screen up when there is no form to replace it.
    if (!form) return Log::Error("no card form to pay by card");
    form->Show(commodity_);
    ClosePanel();
}

// Each call generates a new order id, so the result belongs to one press and is not reused. The
// pay center path reads the order id, amount, callback address and currency; the charge server
// path reads only the name and the method, which stays empty here.
DepositChargeData DepositInfoUI::PaypalChargeData() const {
    DepositChargeData data;
    data.name = std::string(channel_key_paypal);
    data.app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId());
    data.amount = commodity_.amount;
    data.call_back_url = DepositChargeData::kCallBackUrl;
    data.currency = "USD";
    data.charge_id = commodity_.id;
    return data;
}

void DepositInfoUI::SendServiceEmail() {
    FunctionDefine* define = FunctionDefine::Instance();
    // The support address and the user id both come from the configuration, so without it no mail
    // is opened.
    if (!define) return Log::Error("no support e-mail without the payment configuration");
    Device& device = Device::Current();
    device.OpenUrl(SupportEmailAddress(define->serverEmail, define->userId, device.Info()));
}

}  // namespace holdout
