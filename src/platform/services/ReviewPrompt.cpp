#include "platform/services/ReviewPrompt.h"

namespace holdout {
namespace {

ReviewPrompt* installed = nullptr;

}  // namespace

ReviewPrompt& ReviewPrompt::Current() { return installed ? *installed : StandInReviewPrompt::Shared(); }

void ReviewPrompt::Install(ReviewPrompt* prompt) { installed = prompt; }

StandInReviewPrompt& StandInReviewPrompt::Shared() {
    static StandInReviewPrompt standIn;
    return standIn;
}

}  // namespace holdout
