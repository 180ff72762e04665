/*
 * Starts one helper process per view and pumps the views through a list it shares with them. The
 * views also get a copy of its clock, so the kill times they set can be compared with the time
 * Pump passes to ReapRetired.
 */
#include "platform/webview/HelperWebViewFactory.h"

#include <unistd.h>

#include <chrono>
#include <utility>
#include <vector>

#include "platform/webview/HelperProcess.h"

namespace holdout {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

HelperWebViewFactory::HelperWebViewFactory(std::string helper, std::uint64_t parentWindow,
                                           HelperWebView::Clock now)
    : helper_(std::move(helper)), parentWindow_(parentWindow), now_(now ? std::move(now) : SteadySeconds) {}

std::string HelperWebViewFactory::BuiltHelper() {
#ifdef HOLDOUT_WEBVIEW_HELPER
    return HOLDOUT_WEBVIEW_HELPER;
#else
    return "";
#endif
}

std::unique_ptr<WebView> HelperWebViewFactory::Create(std::string& error) {
    // Nothing here clears startError, so after one such failure each later call returns the same
    // error without starting a process.
    if (!list_->startError.empty()) {
        error = list_->startError;
        return nullptr;
    }
    if (helper_.empty() || access(helper_.c_str(), X_OK) != 0) {
        error = "no web view helper at '" + helper_ + "'";
        return nullptr;
    }
    std::vector<std::string> args;
    if (parentWindow_ != 0) args = {"--parent", std::to_string(parentWindow_)};
    std::unique_ptr<HelperProcess> process = HelperProcess::Start(helper_, args, error);
    if (!process) return nullptr;
    return std::make_unique<HelperWebView>(std::move(process), list_, now_);
}

// A view's handlers may create or destroy views: each one still listed is pumped once.
void HelperWebViewFactory::Pump() {
    // views() returns a copy, so handlers can change the list during the loop; a view created
    // meanwhile waits for the next pump.
    for (HelperWebView* view : list_->views())
        if (list_->Contains(view)) view->Pump();
    list_->ReapRetired(now_());
}

}  // namespace holdout
