#pragma once
// The deposit screen: the price of the pack being bought and the two ways to pay for it. PayPal
// goes to the pay center or to the game's charge server (by FunctionDefine::isPayCenter) and on
// to the payment web view; the card button hands over to the card form.

#include <memory>
#include <string>
#include <string_view>

#include "common/SceneSingleton.h"
#include "net/gameserver/Commodity.h"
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

    const Commodity& commodity() const { return commodity_; }

    Ref<Label> text_amount;
    Ref<Button> OnPaypal, OnCredit, closeBtn, contactUsBtn;

private:
    Commodity commodity_;
};

}  // namespace holdout
