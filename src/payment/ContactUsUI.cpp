/*
 * Wires the button on its own object to the support e-mail when the component wakes.
 */
#include "payment/ContactUsUI.h"

#include "payment/DepositInfoUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace holdout {

void ContactUsUI::Awake() {
    contactUsBtn = gameObject().GetComponent<Button>();
    Button* button = contactUsBtn.Get();
    if (!button) return Log::Error("ContactUsUI on " + gameObject().name() + " has no button");
    // Earlier handlers are dropped, so one press cannot compose two e-mails.
    button->onClick.Clear();
    button->onClick.Add([this] {
        DepositInfoUI::SendServiceEmail();
        // A button at the root has no parent, and then nothing is hidden.
        if (Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
    });
}

}  // namespace holdout
