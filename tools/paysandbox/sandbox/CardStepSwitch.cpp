/*
 * Keeps the chosen step under a mutex, so one request can read it while another sets it; Get
 * returns a copy that stays valid after the lock ends.
 */
#include "paysandbox/sandbox/CardStepSwitch.h"

namespace holdout::paysandbox {

bool CardStepSwitch::IsKnown(const std::string& step) {
    return step == "webview" || step == "browser" || step == "complete" || step == "wait_form";
}

bool CardStepSwitch::Set(const std::string& step) {
    if (!IsKnown(step)) return false;
    std::lock_guard lock(mutex_);
    step_ = step;
    return true;
}

std::string CardStepSwitch::Get() const {
    std::lock_guard lock(mutex_);
    return step_;
}

}  // namespace holdout::paysandbox
