#pragma once
// A dialog that asks before acting: its box pops in when it opens, and it has two buttons, one
// that acts and one that goes back. The quit, warning and reset dialogs are this component,
// each saying what its buttons do and naming its scene data in its own words.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class ConfirmDialog : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Scene data, under the names every dialog shares.
    Ref<Button> act;
    Ref<Button> Back;
    ObjectRef box;          // the box that pops in
    ObjectRef dialog;       // the whole dialog
    ObjectRef parentPanel;  // the screen under the dialog

protected:
    // What the dialog calls its parts, for the report of a missing one.
    struct FieldNames {
        std::string_view act, box, dialog;
    };
    explicit ConfirmDialog(FieldNames names) : names_(names) {}

    virtual void Opened() {}
    virtual void Act() = 0;
    virtual void GoBack() = 0;

    void Hide();
    void ShowParent();

private:
    FieldNames names_;
};

}  // namespace holdout
