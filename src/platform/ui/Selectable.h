#pragma once
// Base of the widgets a player presses. While not interactable a widget ignores the pointer and
// shows its disabled look; while pressed it shows its pressed look. The look tints the target
// graphic (the widget's own Image or Label unless set).

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Color.h"

namespace holdout {

class Graphic;

class Selectable : public Component {
public:
    void Awake() override;
    void OnEnable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(150, 150, 150, 170);

protected:
    void SetPressed(bool pressed);
    void ApplyLook();

private:
    Ref<Graphic> target_;  // may sit on a child that dies first
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace holdout
