/*
 * Guards one step name with a mutex; a name outside the four known ones is refused before the
 * lock, so the old step stays in force.
 */
#include "paysandbox/sandbox/LaunchStepSwitch.h"

namespace holdout::paysandbox {

bool LaunchStepSwitch::IsKnown(const std::string& step) {
    return step == "webview" || step == "browser" || step == "complete" || step == "wait_form";
}

bool LaunchStepSwitch::Set(const std::string& step) {
    if (!IsKnown(step)) return false;
    std::lock_guard lock(mutex_);
    step_ = step;
    return true;
}

std::string LaunchStepSwitch::Get() const {
    std::lock_guard lock(mutex_);
    return step_;
}

}  // namespace holdout::paysandbox
