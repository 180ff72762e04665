#pragma once
// The step the next card launches answer with: "webview", "browser", "complete" or "wait_form".

#include <mutex>
#include <string>

namespace holdout::paysandbox {

class CardStepSwitch {
public:
    static bool IsKnown(const std::string& step);

    // False (and no change) for a step the game does not know.
    bool Set(const std::string& step);
    std::string Get() const;

private:
    mutable std::mutex mutex_;
    std::string step_ = "webview";
};

}  // namespace holdout::paysandbox
