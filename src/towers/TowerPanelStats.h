#pragma once
// The tower panel's lower lines: what the selected tower has done since it was built (damage and
// kills, kept up while the panel is open) and, for a tower that shoots one enemy at a time, the
// button that steps through its target priority. A tower that acts on every enemy in range says
// so in the button's place.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class Control;
class Label;
class TowerData;

class TowerPanelStats final : public Component {
public:
    void Start() override;
    void Update() override;

    // The selected tower's next priority.
    void StepPriority();

    // Scene data.
    Ref<Control> control;
    Ref<Label> text_Results;     // "DAMAGE 1,240   KILLS 12"
    Ref<Button> btn_Target;      // its caption is the priority: "FIRST"
    Ref<Label> text_AllInRange;  // shown instead of the button for the towers without a target

private:
    TowerData* Selected() const;
};

// The panel's line of a tower's numbers.
std::string ResultsLine(float damage, int kills);

}  // namespace holdout
