#pragma once
// Set once when the sandbox stops; waits for injected delays end early then, so a stop never
// hangs behind a slow reply.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace holdout::paysandbox {

class StopFlag {
public:
    void Raise();
    bool raised() const;
    // Waits `ms` milliseconds; false when the stop came first.
    bool SleepFor(int ms);
    // Returns once `count` SleepFor calls are waiting, so a test can stop the sandbox mid-delay.
    void AwaitSleepers(int count);

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool raised_ = false;
    int sleepers_ = 0;
};

}  // namespace holdout::paysandbox
