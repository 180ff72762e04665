#include "platform/services/ScreenshotSharing.h"

namespace holdout {
namespace {

ScreenshotSharing* installed = nullptr;

}  // namespace

ScreenshotSharing& ScreenshotSharing::Current() { return installed ? *installed : StandInSharing::Shared(); }

void ScreenshotSharing::Install(ScreenshotSharing* sharing) { installed = sharing; }

StandInSharing& StandInSharing::Shared() {
    static StandInSharing standIn;
    return standIn;
}

}  // namespace holdout
