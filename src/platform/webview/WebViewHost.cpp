/*
 * Pumps whichever view factory is installed; a host that owns one uninstalls it at the end, unless
 * another has taken its place.
 */
#include "platform/webview/WebViewHost.h"

#include <utility>

namespace holdout {

WebViewHost::WebViewHost(std::unique_ptr<WebViewFactory> factory) : owned_(std::move(factory)) {
    WebViewFactory::Install(owned_.get());
}

WebViewHost::~WebViewHost() {
    if (owned_ && WebViewFactory::Current() == owned_.get()) WebViewFactory::Install(nullptr);
}

void WebViewHost::BeforeUpdate() {
    if (WebViewFactory* factory = WebViewFactory::Current()) factory->Pump();
}

}  // namespace holdout
