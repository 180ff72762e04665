/*
 * Builds the panel's price texts and writes them to a button's label, leaving everything as it is
 * when the button or its label is missing.
 */
#include "towers/PanelTexts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "towers/TowerData.h"

namespace holdout {

std::string PriceText(int amount) { return std::to_string(amount) + "$"; }

std::string UpgradeText(const TowerData& data) {
    // A null next level means the tower is at its last one.
    const TowerLevel* next = data.getNextLevel();
    return next ? PriceText(next->cost) : "Max";
}

void SetCaption(const Ref<Button>& button, const std::string& text) {
    Button* b = button.Get();
    if (!b) return;
    if (Label* label = b->gameObject().GetComponentInChildren<Label>(true)) label->text = text;
}

}  // namespace holdout
