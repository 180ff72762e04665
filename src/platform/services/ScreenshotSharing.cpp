/*
 * Looks the sharing back end up at each call to Current, so a reference obtained before an Install
 * still means the former one.
 */
#include "platform/services/ScreenshotSharing.h"

namespace holdout {
namespace {

ScreenshotSharing* installedSharing = nullptr;

}  // namespace

ScreenshotSharing& ScreenshotSharing::Current() { return installedSharing ? *installedSharing : StandInSharing::Shared(); }

void ScreenshotSharing::Install(ScreenshotSharing* sharing) { installedSharing = sharing; }

StandInSharing& StandInSharing::Shared() {
    static StandInSharing standIn;
    return standIn;
}

}  // namespace holdout
