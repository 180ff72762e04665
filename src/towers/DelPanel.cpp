/*
 * A click removes the selected slot's range indicator and sends the panel to this component's own
 * `posOut`, not Control's.
 */
#include "towers/DelPanel.h"

#include "towers/Control.h"

namespace holdout {

void DelPanel::OnPointerClick(PointerEventData&) {
    Control* control = Control::instance();
    if (!control) return;
    control->RemovePre_Choose();
    control->ClosePanel(posOut);
}

}  // namespace holdout
