#include "platform/services/ReviewPrompt.h"

namespace holdout {
namespace {

ReviewPrompt* installedReviewPrompt = nullptr;

}  // namespace

ReviewPrompt& ReviewPrompt::Current() { return installedReviewPrompt ? *installedReviewPrompt : StandInReviewPrompt::Shared(); }

void ReviewPrompt::Install(ReviewPrompt* prompt) { installedReviewPrompt = prompt; }

StandInReviewPrompt& StandInReviewPrompt::Shared() {
    static StandInReviewPrompt standIn;
    return standIn;
}

}  // namespace holdout
