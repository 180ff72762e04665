/*
 * Keeps raw pointers to the live views and owns the helpers of closed ones until they exit or run
 * out of time.
 */
#include "platform/webview/HelperViewList.h"

#include <algorithm>

namespace holdout {

void HelperViewList::Remove(HelperWebView* view) {
    std::erase(views_, view);
}

bool HelperViewList::Contains(const HelperWebView* view) const {
    return std::find(views_.begin(), views_.end(), view) != views_.end();
}

void HelperViewList::Retire(std::unique_ptr<HelperProcess> process, double killAt) {
    process->Close();
    if (!process->Exited()) retired_.push_back({std::move(process), killAt});
}

// The exit check comes first, so a helper that quit by itself is dropped without a kill even past
// its deadline.
void HelperViewList::ReapRetired(double now) {
    std::erase_if(retired_, [now](Retired& r) {
        if (r.process->Exited()) return true;
        if (now < r.killAt) return false;
        r.process->Kill();
        return true;
    });
}

}  // namespace holdout
