/*
 * Switches a password field between plain and hidden text with two child buttons. Init finds the
 * buttons and attaches the handlers; Shown swaps which button is visible and changes the control's
 * content type to match. The handlers carry this object's address, so they are removed on
 * destruction and before a new Init.
 */
#include "payment/PasswordShower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

Button* ButtonOf(const ObjectRef& object) {
    GameObject* o = object.Get();
    return o ? o->GetComponent<Button>() : nullptr;
}

}  // namespace

PasswordShower::PasswordShower(Transform& holder)
    : parent(&holder.gameObject()), inputField(holder.gameObject().GetComponent<InputField>()) {
    Init();
}

PasswordShower::PasswordShower(InputField& control) : parent(&control.gameObject()), inputField(&control) { Init(); }

PasswordShower::~PasswordShower() { Unwire(); }

void PasswordShower::Init() {
    // Runs while the references still name the old buttons; once they are replaced below, the old
    // handlers could no longer be found, and a repeated Init would double them.
    Unwire();
    GameObject* holder = parent.Get();
    if (!holder) return;
    Transform* show = holder->transform().Find("OnShowPSW");
    Transform* hide = holder->transform().Find("OnHidePSW");
    gob_showpsw = show ? &show->gameObject() : nullptr;
    gob_hidepsw = hide ? &hide->gameObject() : nullptr;
    Button* showButton = ButtonOf(gob_showpsw);
    Button* hideButton = ButtonOf(gob_hidepsw);
    // If either button is missing neither is wired, so the player cannot reveal the text without a
    // way to hide it again.
    if (!showButton || !hideButton) return Log::Error("the password field " + holder->Path() + " has no show and hide buttons");
    showButton->onClick.Add([this] { OnShowPSW(); }, this);
    hideButton->onClick.Add([this] { OnHidePSW(); }, this);
}

void PasswordShower::Shown(bool plain) {
    // The visible button offers the opposite state: while the text is plain, the hide button is
    // the one on screen.
    if (GameObject* show = gob_showpsw.Get()) show->SetActive(!plain);
    if (GameObject* hide = gob_hidepsw.Get()) hide->SetActive(plain);
    if (InputField* field = inputField.Get()) {
        field->contentType = plain ? ContentType::Standard : ContentType::Password;
        // The text itself has not changed, so the label has to be told to draw it anew.
        field->ForceLabelUpdate();
    }
}

void PasswordShower::Unwire() {
    // One removal per button is enough, because Init adds one handler to each.
    for (const ObjectRef* button : {&gob_showpsw, &gob_hidepsw})
        if (Button* b = ButtonOf(*button)) b->onClick.RemoveFirstOf(this);
}

}  // namespace holdout
