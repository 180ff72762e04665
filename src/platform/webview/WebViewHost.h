#pragma once
// The engine system that pumps the installed web view factory once a frame, before the updates,
// so that page events and script results reach game code on the main thread.

#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/webview/WebView.h"

namespace holdout {

class WebViewHost final : public EngineSystem {
public:
    // Pumps whichever factory is installed.
    WebViewHost() = default;
    // Installs `factory` for as long as the host lives.
    explicit WebViewHost(std::unique_ptr<WebViewFactory> factory);
    WebViewHost(const WebViewHost&) = delete;
    WebViewHost& operator=(const WebViewHost&) = delete;
    ~WebViewHost() override;

    void BeforeUpdate() override;

private:
    std::unique_ptr<WebViewFactory> owned_;
};

}  // namespace holdout
