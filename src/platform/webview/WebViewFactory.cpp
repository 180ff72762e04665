#include "platform/webview/WebView.h"

namespace holdout {
namespace {

WebViewFactory* installed = nullptr;

}  // namespace

WebViewFactory* WebViewFactory::Current() {
    return installed;
}

void WebViewFactory::Install(WebViewFactory* factory) {
    installed = factory;
}

}  // namespace holdout
