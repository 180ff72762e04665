#pragma once
// A "contact us" button anywhere: composes the support e-mail, then hides the button's parent.


#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class ContactUsUI final : public Component {
public:
    void Awake() override;

    Ref<Button> contactUsBtn;
};

}  // namespace holdout
