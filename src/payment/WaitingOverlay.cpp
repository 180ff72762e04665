/*
 * Polls the waiting UI on every update and shows the panel once it has been busy without a break
 * for the delay; a single idle update resets the stamp to -1.
 */
#include "payment/WaitingOverlay.h"

#include "net/common/WaittingUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace holdout {

void WaitingOverlay::Update() {
    WaittingUI* waiting = WaittingUI::Instance();
    bool busy = waiting && waiting->HasOpenedUI();
    double now = Time::realtimeSinceStartup();
    if (!busy) {
        busySince_ = -1;
    } else if (busySince_ < 0) {
        busySince_ = now;
    }
    bool shown = busy && now - busySince_ >= kDelaySeconds;
    if (GameObject* p = panel.Get(); p && p->activeSelf() != shown) p->SetActive(shown);
}

}  // namespace holdout
