/*
 * Gates a callback on a version string in the profile store and uninstalls itself when destroyed.
 */
#include "platform/services/OncePerVersionPrompt.h"

#include "platform/store/ProfileStore.h"

namespace holdout {

OncePerVersionPrompt::OncePerVersionPrompt(std::string version, std::function<void()> showDialog)
    : version_(std::move(version)), showDialog_(std::move(showDialog)) {}

OncePerVersionPrompt::~OncePerVersionPrompt() {
    if (&ReviewPrompt::Current() == this) ReviewPrompt::Install(nullptr);
}

void OncePerVersionPrompt::RequestReview() {
    if (ProfileStore::ReadString(kShownKey) == version_ || !showDialog_) return;
    // Recorded before the dialog opens, so a request made from inside the callback finds the
    // version already stored.
    ProfileStore::WriteString(kShownKey, version_);
    ProfileStore::Flush();
    showDialog_();
}

}  // namespace holdout
