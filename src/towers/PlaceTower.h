#pragma once
// A slot marker. A tap closes the slot panel when it is open; otherwise it selects this slot
// and, when a tower stands here, shows its range and opens the panel with its upgrade price and
// sell value.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"
#include "platform/input/PointerHandlers.h"

namespace holdout {

class Button;

class PlaceTower final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override;

    // Takes the range indicator away.
    void remove();

    // Scene data.
    Vec2 posIn;  // where a closing tap puts the panel
    Ref<Button> btn_Uplevel;
    Ref<Button> btn_Sell;
    ObjectRef panel_control;
    ObjectRef choose_tower;  // the range indicator now shown
    std::string template_ChooseGun = "ChooseGun";
    int index = 0;

private:
    void ShowRange(float radius);
};

}  // namespace holdout
