#pragma once
// A warning dialog with two buttons; either one closes it and shows the screen under it again.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class Warning final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Scene data.
    Ref<Button> Reset, Back;
    ObjectRef Panel_DialogWarning;  // the box that pops in
    ObjectRef Panel_Warning;        // the dialog
    ObjectRef parentPanel;

private:
    void Close();
};

}  // namespace holdout
