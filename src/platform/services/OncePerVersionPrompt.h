#pragma once
// The desktop's review prompt: the game's own rating dialog, shown at most once for each version
// of the game. The version it was last shown for is kept in the profile (its own entry,
// "RatingShownVersion"), so a new version may ask once more.

#include <functional>
#include <string>

#include "platform/services/ReviewPrompt.h"

namespace holdout {

class OncePerVersionPrompt final : public ReviewPrompt {
public:
    static constexpr const char* kShownKey = "RatingShownVersion";

    OncePerVersionPrompt(std::string version, std::function<void()> showDialog);
    ~OncePerVersionPrompt() override;

    void RequestReview() override;

private:
    std::string version_;
    std::function<void()> showDialog_;
};

}  // namespace holdout
