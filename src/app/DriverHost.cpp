#include "app/DriverHost.h"

#include "app/Dump.h"
#include "payment/PayWebViewCanvas.h"
#include "platform/core/Log.h"
#include "platform/window/GameWindow.h"

namespace holdout {

std::string DriverHost::Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) {
    return input_.Pointer(verb, target, dropOn);
}

std::string DriverHost::Type(GameObject& target, const std::string& text) { return input_.Type(target, text); }

std::string DriverHost::Back() { return input_.Back(); }

std::string DriverHost::Dump(const std::string& path) { return WriteDump(path); }

// An open payment page is another program's window inside ours: only the X server's picture of
// the window has it.
std::string DriverHost::Screenshot(const std::string& path) {
    if (!window_) return "screenshot needs a window; run without --headless";
    PayWebViewCanvas* canvas = PayWebViewCanvas::Instance();
    if (canvas && canvas->view() && canvas->gameObject().activeSelf())
        return window_->CaptureWithChildren(path);
    window_->Screenshot(path);
    return "";
}

// The result goes to the log; a test reads what the page did from the page's own end.
std::string DriverHost::Page(const std::string& script) {
    PayWebViewCanvas* canvas = PayWebViewCanvas::Instance();
    WebView* view = canvas ? canvas->view() : nullptr;
    if (!view) return "no payment page is open";
    view->EvaluateJavaScript(script, [](const WebScriptResult& result) {
        Log::Info("page script " + result.id + ": code " + result.code);
    });
    return "";
}

}  // namespace holdout
