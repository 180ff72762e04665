#pragma once
// The title panel: it slides in when the menu starts; the start button slides it out and the
// level map appears once it has gone. A level left in play is offered first.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"

namespace holdout {

class Button;
class ResumeLevel;

class StartGame final : public Component {
public:
    void Start() override;

    // Scene data.
    ObjectRef panelStart;  // the title panel
    ObjectRef panelMap;    // the level map shown after the title
    Vec2 posIn{0, 0};
    Vec2 posOut{0, 350};
    float duration = 1;    // seconds of the slide in
    Ref<Button> btn_Start;
    Ref<Button> btn_More;
    Ref<Button> btn_Setting;
    ResumeLevel* resume = nullptr;  // asks first when a level was left in play

private:
    void OnClickStart();
};

}  // namespace holdout
