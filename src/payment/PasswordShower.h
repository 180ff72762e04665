#pragma once
// The eye beside a password field: "OnShowPSW" shows the password in plain text, "OnHidePSW"
// masks it again; only one of the two buttons is visible at a time.

#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class InputField;
class Transform;

class PasswordShower {
public:
    // `parent` holds the password field and the two buttons.
    explicit PasswordShower(Transform& parent);
    explicit PasswordShower(InputField& control);
    ~PasswordShower();
    PasswordShower(const PasswordShower&) = delete;
    PasswordShower& operator=(const PasswordShower&) = delete;

    // Finds and wires the two buttons; the constructors run it.
    void Init();
    void OnShowPSW() { Shown(true); }
    void OnHidePSW() { Shown(false); }

    ObjectRef parent;
    Ref<InputField> inputField;
    ObjectRef gob_showpsw, gob_hidepsw;

private:
    void Shown(bool plain);
    void Unwire();
};

}  // namespace holdout
