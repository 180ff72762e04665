/*
 * Builds the card form from its scene objects, opens it for one commodity, checks its fields each
 * frame and closes it again. Setup finds the parts before it wires the buttons, because the wiring
 * uses the references found. Opening copies the commodity into a static that closing hands back to
 * the deposit screen, and in between each Update recounts the passing fields to switch Confirm on
 * or off. The CVC help runs beside this as an animation of its own, with a press catcher that is
 * shown and hidden along with the picture. A return from the device's browser resumes here with a
 * query for the stored launch answer.
 */
#include "payment/CreditCardUI.h"

#include "common/HelperFuncs.h"
#include "payment/DepositInfoUI.h"
#include "payment/ScreenPart.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/device/AppFocus.h"
#include "platform/input/EventSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenekit/SceneUi.h"

namespace holdout {
namespace {

constexpr std::string_view kCardFormName = "card form";

// Left alone, one showing of the CVC help lasts 0.3 + 2 + 0.2 = 2.5 seconds; the middle value is
// the delay before the closing tween.
constexpr float kHelpOpenSeconds = 0.3f;
constexpr float kHelpShownSeconds = 2;
constexpr float kHelpCloseSeconds = 0.2f;

// Returns null, after logging, when the content has no such child. Users of a field therefore test
// the pointer first, and a form that lacks a field can never count six passes, so its Confirm
// stays disabled.
std::unique_ptr<NoticeInputField> Field(Transform& content, std::string_view element, std::string_view title,
                                        NIFType mode) {
    Transform* found = content.Find(element);
    if (!found) {
        Log::Error("the card form has no field " + std::string(element));
        return nullptr;
    }
    return std::make_unique<NoticeInputField>(*found, title, mode);
}

// The field's check with the right mark, or only a hidden notice while it is empty.
bool Passes(NoticeInputField* field, bool (NoticeInputField::*check)(bool)) {
    if (!field) return false;
    // An empty field counts as not passed but never reaches its check, so a freshly opened form
    // does not greet the player with six complaints.
    if (field->Value().empty()) {
        if (field->noticePanel) field->noticePanel->Clear();
        return false;
    }
    return (field->*check)(true);
}

}  // namespace

void CreditCardUI::InitInstance() {
    FindParts();
    WireButtons();
    AppFocus::onApplicationPause().Add([this](bool paused) { OnApplicationPause(paused); }, Ref<CreditCardUI>(this));
    // The catcher and the help are switched off on their own, not just along with the form: Show
    // activates only the form's object, and they must not appear with it.
    SetShown(gob_ClickCVC, false);
    if (RectTransform* help = tf_floatCVC.Get()) help->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void CreditCardUI::FindParts() {
    scrollRect = ScreenPart<ScrollRect>(&transform(), "No_Main/ScrollView", kCardFormName);
    RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (!content) Log::Error("the card form's scroll view has no content");
    if (content) {
        srcContentHeight = content->size().y;
        MakeFields(content->transform());
    }
    btn_confirm = ScreenPart<Button>(&transform(), "No_Main/OnConfirm", kCardFormName);
    closeBtn = ScreenPart<Button>(&transform(), "No_Main/_OnClose_", kCardFormName);
    if (Transform* catcher = transform().Find("ClickCVC")) gob_ClickCVC = &catcher->gameObject();
    // The help picture hangs under the CVC field, so this lookup has to come after MakeFields and
    // is skipped when that field was not found.
    if (if_cardcvc) tf_floatCVC = ScreenPart<RectTransform>(if_cardcvc->transform(), "FloatCVC", kCardFormName);
    if (Transform* amount = transform().Find("No_Main/Amount")) text_amount = amount->gameObject().GetComponent<Label>();
}

void CreditCardUI::MakeFields(Transform& content) {
    if_cardnumber = Field(content, "InputField_Number", "Card Number", NIFType::CardNumber);
    if_carddate = Field(content, "InputField_Date", "Vaild Thru", NIFType::CreditDate);
    if_cardcvc = Field(content, "InputField_CVC", "CVC", NIFType::CVC);
    if_firstname = Field(content, "InputField_First", "First Name", NIFType::EnName);
    if_lastname = Field(content, "InputField_Last", "Last Name", NIFType::EnName);
    if_email = Field(content, "InputField_Email", "Email", NIFType::Email);
    if (if_email) if_email->InputClearNotice = false;
    for (NoticeInputField* secret : {if_cardnumber.get(), if_cardcvc.get()})
        if (InputField* field = secret ? secret->inputField.Get() : nullptr) field->sensitive = true;
}

void CreditCardUI::WireButtons() {
    OnClick(*this, btn_confirm, "btn_confirm", [this] { OnConfirm(); });
    OnClick(*this, closeBtn, "closeBtn", [this] { OnCloseBtn(); });
    if (if_cardcvc) {
        Ref<Button> help = ScreenPart<Button>(if_cardcvc->transform(), "Title/HelpBtn", kCardFormName);
        OnClick(*this, help, "HelpBtn", [this] { ShowFloatCVC(); });
        // The press would also focus the CVC field the button sits in, and scroll the form away
        // from under it for the keyboard: the help is not typing.
        if (Button* button = help.Get())
            button->onPointerDown.Add([](const PointerEventData&) {
                if (auto* events = Engine::Current().GetSystem<EventSystem>()) events->SetSelected(nullptr);
            }, Ref<CreditCardUI>(this));
    }
    if (GameObject* catcher = gob_ClickCVC.Get())
        OnClick(*this, catcher->GetComponent<Button>(), "ClickCVC", [this] { HideFloatCVC(); });
}

// Clearing the browser flag makes OnApplicationPause ignore an earlier launch answer. backShowUI
// is set on each opening because CloseUI empties it; ClosePanel tests only whether it is empty.
void CreditCardUI::Show(const Commodity& paid) {
    IsBrowserMode = false;
    commodity = paid;
    backShowUI = std::string(kDepositScreen);
    gameObject().SetActive(true);
    OnRefreshUI();
}

void CreditCardUI::OnRefreshUI() {
    ClearFields();
    // Only visibility is set here. Whether Confirm can be pressed is decided by the next
    // CheckFields, which finds the emptied fields and disables it.
    SetShown(btn_confirm, true);
    if (Label* amount = text_amount.Get()) amount->text = "$" + HelperFuncs::AutoDoubleCash(commodity.amount);
    // Position 1 is the top of the scroll range, so a reopened form starts at its first field.
    if (ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void CreditCardUI::ClearFields() {
    for (NoticeInputField* field :
         {if_cardnumber.get(), if_carddate.get(), if_cardcvc.get(), if_firstname.get(), if_lastname.get(), if_email.get()})
        if (field) field->Value("");
}

// The typed data and the help go before the form is hidden, and the deposit screen comes last. It
// receives the static commodity, so the player returns to the same pack.
void CreditCardUI::ClosePanel() {
    ClearFields();
    DropFloatCVC();
    gameObject().SetActive(false);
    if (backShowUI.empty()) return;
    if (DepositInfoUI* deposit = DepositInfoUI::Instance()) return deposit->Show(commodity);
    Log::Error("no deposit screen to go back to");
}

void CreditCardUI::CloseUI() {
    // With no screen name left, ClosePanel stops right after hiding the form.
    backShowUI.clear();
    ClosePanel();
}

void CreditCardUI::Update() { CheckFields(); }

void CreditCardUI::CheckFields() {
    // The count starts over each frame, and each check adds 0 or 1.
    checkCount = 0;
    checkCount += Passes(if_cardnumber.get(), &NoticeInputField::CheckCardNumber);
    checkCount += Passes(if_carddate.get(), &NoticeInputField::CheckDateLen7);
    checkCount += Passes(if_cardcvc.get(), &NoticeInputField::CheckCVC);
    checkCount += Passes(if_firstname.get(), &NoticeInputField::CheckFirstName);
    checkCount += Passes(if_lastname.get(), &NoticeInputField::CheckLastName);
    checkCount += Passes(if_email.get(), &NoticeInputField::CheckEmail);
    // The 6 must match the number of checks above. With five good fields and an empty e-mail the
    // count is 5 and Confirm stays off.
    if (Button* confirm = btn_confirm.Get()) confirm->SetInteractable(checkCount == 6);
}

// The help grows open, stays two seconds and shrinks away; a press on the catcher shrinks it at once.
void CreditCardUI::ShowFloatCVC() {
    RectTransform* help = tf_floatCVC.Get();
    if (!help) return;
    GameObject& picture = help->gameObject();
    SetShown(gob_ClickCVC, true);
    picture.SetActive(true);
    // A second press may find the last showing still running. Without the kill, its closing tween
    // would shrink and hide the help that has just been reopened.
    Tweens::Kill(picture);
    // Full width and no height, so the picture unfolds vertically.
    picture.transform().SetLocalScale({1, 0});
    Ref<CreditCardUI> self(this);
    Tweens::Scale(picture, {1, 1}, kHelpOpenSeconds).SetEase(Ease::OutBack).SetRealTime().OnComplete([self, &picture] {
        // The closing is a second tween on the same object, created only when the opening ends.
        // Its delay is the time the help stays readable.
        Tweens::Scale(picture, {1, 0}, kHelpCloseSeconds)
            .SetEase(Ease::InBack)
            .SetDelay(kHelpShownSeconds)
            .SetRealTime()
            .OnComplete([self, &picture] {
                picture.SetActive(false);
                // The form is looked up again through its reference, since it may be gone by the
                // time the tween ends.
                if (CreditCardUI* form = self.Get()) SetShown(form->gob_ClickCVC, false);
            });
    });
}

void CreditCardUI::HideFloatCVC() {
    RectTransform* help = tf_floatCVC.Get();
    if (!help) return;
    GameObject& picture = help->gameObject();
    // Ends the running opening or the waiting timed closing, so that only the closing started
    // below is left.
    Tweens::Kill(picture);
    // With the picture already off there is nothing to shrink, and only the catcher has to go.
    if (!picture.activeSelf()) return SetShown(gob_ClickCVC, false);
    Ref<CreditCardUI> self(this);
    Tweens::Scale(picture, {1, 0}, kHelpCloseSeconds).SetEase(Ease::InBack).SetRealTime().OnComplete([self, &picture] {
        picture.SetActive(false);
        if (CreditCardUI* form = self.Get()) SetShown(form->gob_ClickCVC, false);
    });
}

void CreditCardUI::DropFloatCVC() {
    if (RectTransform* help = tf_floatCVC.Get()) {
        // The scale is left wherever the tween stopped; ShowFloatCVC flattens it again before the
        // next opening.
        Tweens::Kill(help->gameObject());
        help->gameObject().SetActive(false);
    }
    SetShown(gob_ClickCVC, false);
}

void CreditCardUI::OnApplicationPause(bool paused) {
    // Goes on only when the game comes back to the front, a page was opened in the browser and a
    // launch answer is stored to ask about.
    if (paused || !IsBrowserMode || !launchCreditCardPayResponse) return;
    // Cleared before the query, so that switching away and back again does not ask a second time
    // for the same launch.
    IsBrowserMode = false;
    ConfirmCommit_PayC(launchedOrderId_, launchCreditCardPayResponse->data.order_no);
}

void CreditCardUI::OnDestroy() {
    if_cardnumber.reset();
    if_carddate.reset();
    if_cardcvc.reset();
    if_firstname.reset();
    if_lastname.reset();
    if_email.reset();
    SceneSingleton::OnDestroy();
}

}  // namespace holdout
