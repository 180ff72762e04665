#pragma once
// The step the next launches of one channel answer with: "webview", "browser", "complete" or
// "wait_form". The sandbox keeps one for card launches and one for PayPal launches.

#include <mutex>
#include <string>

namespace holdout::paysandbox {

class LaunchStepSwitch {
public:
    static bool IsKnown(const std::string& step);

    // False (and no change) for a step the game does not know.
    bool Set(const std::string& step);
    std::string Get() const;
    // Whether the current step hands out a page address ("webview" or "browser").
    static bool HasPage(const std::string& step) { return step == "webview" || step == "browser"; }

private:
    mutable std::mutex mutex_;
    std::string step_ = "webview";
};

}  // namespace holdout::paysandbox
