/*
 * Holds the one process-wide pointer to the installed factory; it does not own it.
 */
#include "platform/webview/WebView.h"

namespace holdout {
namespace {

WebViewFactory* installedFactory = nullptr;

}  // namespace

WebViewFactory* WebViewFactory::Current() {
    return installedFactory;
}

void WebViewFactory::Install(WebViewFactory* factory) {
    installedFactory = factory;
}

}  // namespace holdout
