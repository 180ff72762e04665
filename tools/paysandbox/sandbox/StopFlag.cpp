#include "paysandbox/sandbox/StopFlag.h"

namespace holdout::paysandbox {

void StopFlag::Raise() {
    {
        std::lock_guard lock(mutex_);
        raised_ = true;
    }
    changed_.notify_all();
}

bool StopFlag::raised() const {
    std::lock_guard lock(mutex_);
    return raised_;
}

bool StopFlag::SleepFor(int ms) {
    std::unique_lock lock(mutex_);
    return !changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return raised_; });
}

}  // namespace holdout::paysandbox
