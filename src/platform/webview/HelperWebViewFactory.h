#pragma once
// Makes web views whose pages run in the helper program holdout-webview (tools/webview), one
// helper process per view. With a parent window the page is embedded into it as a child window
// placed over the view's rectangle; without one the page gets a window of its own.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/webview/HelperWebView.h"
#include "platform/webview/WebView.h"

namespace holdout {

class HelperWebViewFactory final : public WebViewFactory {
public:
    // `helper`: absolute path of holdout-webview. `parentWindow`: the X11 id of the game's window
    // (0: none). `now`: the clock that times Hide, steady seconds by default.
    HelperWebViewFactory(std::string helper, std::uint64_t parentWindow, HelperWebView::Clock now = {});

    // The helper built alongside the game, or "" when this build has none (no WebKitGTK found).
    static std::string BuiltHelper();

    // Null with `error` set when the helper is missing, cannot be started, or an earlier one
    // ended before its page was ready (a machine where pages cannot be shown).
    std::unique_ptr<WebView> Create(std::string& error) override;
    void Pump() override;

private:
    std::string helper_;
    std::uint64_t parentWindow_;
    HelperWebView::Clock now_;
    std::shared_ptr<HelperViewList> list_ = std::make_shared<HelperViewList>();
};

}  // namespace holdout
