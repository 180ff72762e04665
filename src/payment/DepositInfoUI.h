#pragma once
// The deposit screen: the price of the pack being bought and the two ways to pay for it. PayPal
// goes to the pay center or to the game's charge server (by FunctionDefine::isPayCenter) and on
// to the payment web view; the card button hands over to the card form. Each PayPal press makes
// a new order; every request it sends shows the waiting indicator "DepositInfoUI".

#include <memory>
#include <string>
#include <string_view>

#include "common/SceneSingleton.h"
#include "net/gameserver/Commodity.h"
#include "net/paycenter/QueryOrderResponse.h"
#include "payment/DepositChargeData.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class Label;
class ChargeCreateResponse;

class DepositInfoUI final : public SceneSingleton<DepositInfoUI> {
public:
    static constexpr std::string_view channel_key_paypal = "paypal";
    static constexpr std::string_view channel_key_credit_card = "credit_card";
    static constexpr std::string_view SupportEmailBody =
        "{0}\n------------------------------\nPlease tell us how can we help you:\n";

    // Keeps `commodity` until the next Show and shows the screen.
    void Show(const Commodity& commodity);
    void OnCharge(std::string_view channel_key);
    void UpdateUI();
    void OnRefreshUI() { UpdateUI(); }
    void ClosePanel();
    void CloseUI() { ClosePanel(); }
    void OnCloseBtn() { ClosePanel(); }
    void OnContactUsBtn() { SendServiceEmail(); }
    // Composes the support e-mail and hands it to the device's mail app; needs no screen.
    static void SendServiceEmail();

    void OnPaypalCharge_PayC(const DepositChargeData& chargeData);
    void LaunchPaypalCharge_PayC(const DepositChargeData& chargeData) { OnPaypalCharge_PayC(chargeData); }
    void OnPaypalCharge_BS(const DepositChargeData& chargeData);
    // Asks the pay center how the order `order_no` of the app order `orderId` ended.
    void ConfirmCommitPaypalCharge_PayC(const std::string& orderId, const std::string& order_no);

    const Commodity& commodity() const { return commodity_; }

    // The last successful order creation at the charge server.
    static inline std::shared_ptr<const ChargeCreateResponse> chargeCreateResponse;

    Ref<Label> text_amount;
    Ref<Button> OnPaypal, OnCredit, closeBtn, contactUsBtn;

protected:
    void InitInstance() override;

private:
    DepositChargeData PaypalChargeData() const;
    void ConfirmResultPaypalCharge_PayC(const std::string& orderId, const Commodity& paid,
                                        const QueryOrderResponse& response);

    Commodity commodity_;
};

}  // namespace holdout
