/*
 * Lets threads sleep in a way that raising the flag cuts short; once raised, the flag stays so.
 */
#include "paysandbox/sandbox/StopFlag.h"

namespace holdout::paysandbox {

void StopFlag::Raise() {
    {
        std::lock_guard lock(mutex_);
        raised_ = true;
    }
    // Sleepers and AwaitSleepers share this condition variable, so all of them must be woken.
    changed_.notify_all();
}

bool StopFlag::raised() const {
    std::lock_guard lock(mutex_);
    return raised_;
}

bool StopFlag::SleepFor(int ms) {
    std::unique_lock lock(mutex_);
    ++sleepers_;
    // Tells AwaitSleepers about the new count.
    changed_.notify_all();
    // Returns at once if the flag is already raised.
    bool stopped = changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return raised_; });
    --sleepers_;
    return !stopped;
}

void StopFlag::AwaitSleepers(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, count] { return sleepers_ >= count; });
}

}  // namespace holdout::paysandbox
