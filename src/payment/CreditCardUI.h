#pragma once
// The card form: card number, expiry date, CVC, first and last name and e-mail, each a validated
// field that is checked every frame; Confirm can be pressed only while all six pass. Confirm
// launches a card payment at the pay center (always there, whatever the PayPal path), whose
// answer names the next step: the payment page in the web view or in the device's browser, an
// order already complete, or a form the game cannot fill. Closing the form goes back to the
// deposit screen.
//
// The card number and CVC live only in the fields and the request that sends them: the form
// clears its fields after every launch and when it closes, writes none of them to the log, and
// marks the card fields sensitive so that no description of the screen shows them.

#include <memory>
#include <optional>
#include <string>

#include "common/SceneSingleton.h"
#include "net/gameserver/Commodity.h"
#include "net/paycenter/LaunchCreditCardResponse.h"
#include "net/paycenter/QueryOrderResponse.h"
#include "payment/DepositChargeData.h"
#include "payment/NoticeInputField.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class Label;
class RectTransform;
class ScrollRect;

class CreditCardUI final : public SceneSingleton<CreditCardUI> {
public:
    static constexpr std::string_view kDepositScreen = "DepositInfoUI";

    void Update() override;
    void OnDestroy() override;

    // Opens the form for `commodity`, its fields empty.
    void Show(const Commodity& commodity);
    void OnConfirm() { OnConfirm_PayC(); }
    void OnCloseBtn() { ClosePanel(); }
    // Hides the form; back on the deposit screen unless backShowUI was emptied.
    void ClosePanel();
    // Hides the form without going back.
    void CloseUI();
    // Empties the six fields and shows Confirm.
    void OnRefreshUI();
    void ShowFloatCVC();
    void HideFloatCVC();

    void OnConfirm_PayC();
    void LaunchCharge_PayC(const DepositChargeData& chargeData);
    void OnSelectChargeStep_PayC(const std::string& orderId, const LaunchCreditCardData& data);
    // Asks the pay center how the order `order_no` (the app's order `orderId`) ended.
    void ConfirmCommit_PayC(const std::string& orderId, const std::string& order_no);

    // The number of fields that passed their check this frame.
    int CheckCount() const { return checkCount; }

    std::unique_ptr<NoticeInputField> if_cardnumber, if_carddate, if_cardcvc, if_firstname, if_lastname, if_email;
    Ref<ScrollRect> scrollRect;
    float srcContentHeight = 0;
    Ref<Button> btn_confirm, closeBtn;
    ObjectRef gob_ClickCVC;
    Ref<RectTransform> tf_floatCVC;
    Ref<Label> text_amount;  // optional: the price over the fields
    std::string backShowUI;

    // A payment page is open in the device's browser; the answer is asked for when the game
    // comes back to the front.
    static inline bool IsBrowserMode = false;
    static inline Commodity commodity;
    static inline std::optional<LaunchCreditCardResponse> launchCreditCardPayResponse;

protected:
    void InitInstance() override;

private:
    void FindParts();
    void MakeFields(Transform& content);
    void WireButtons();
    void CheckFields();
    void ClearFields();
    // Hides the CVC help at once, as a closing form takes it along.
    void DropFloatCVC();
    void OnApplicationPause(bool paused);
    DepositChargeData CardChargeData() const;
    void ConfirmResult_PayC(const std::string& orderId, const Commodity& paid, const QueryOrderResponse& response);

    int checkCount = 0;
    // The app's order id of the stored launch answer, for the return from the browser.
    std::string launchedOrderId_;
};

}  // namespace holdout
