#pragma once
// An embedded web page over a rectangle of the game's screen, as the payment screens use it.
// Every event and every completion arrives on the main thread, from the engine's frame (the
// WebViewHost pumps the platform's view once per frame); nothing is called back from inside a
// call made on the view. A handler may destroy the view; nothing more is delivered then.
//
// Only https pages, and http pages on loopback, are loaded; any other address is refused with a
// log line and no event. The view never logs an address with its query or fragment (see
// RedactedUrl): payment pages carry tokens there.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace holdout {

// A rectangle in window pixels, origin at the top left.
struct WebViewRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WebViewRect&) const = default;
};

// What a script run in the page reports: the id the view gave the call, "0" for success (else an
// error code), and the script's value as text (or the error message).
struct WebScriptResult {
    std::string id;
    std::string code;
    std::string data;
};

class WebView {
public:
    using ScriptDone = std::function<void(const WebScriptResult&)>;

    virtual ~WebView() = default;

    virtual void Load(const std::string& url) = 0;
    // The address of the page shown now, as last reported by the page ("" before the first load).
    virtual std::string Url() const = 0;
    virtual void GoBack() = 0;
    virtual void Stop() = 0;
    virtual void CleanCache() = 0;
    virtual void SetRect(const WebViewRect& rect) = 0;
    virtual void Show() = 0;
    // Hides the page over `seconds`; `done` runs once it is hidden.
    virtual void Hide(float seconds, std::function<void()> done = {}) = 0;
    // Runs `script` in the page now, for what it defines (helper functions); `done` gets the result.
    virtual void AddJavaScript(const std::string& script, ScriptDone done) = 0;
    virtual void EvaluateJavaScript(const std::string& script, ScriptDone done) = 0;
    // False once the page's process has gone away. Then shouldClose is raised once; after that the
    // view does nothing and raises nothing more, and script calls complete with a failure code.
    virtual bool alive() const = 0;

    Event<const std::string&> pageStarted;   // address of the page that began to load
    Event<const std::string&> pageFinished;  // address of the page that finished loading
    Event<const std::string&> pageError;     // address (without query) and reason of a failed load
    Event<> shouldClose;                     // the page asked to be closed, or the view died
};

// Makes the platform's web views. Installed once by the front end; without one (headless runs,
// a machine without a web engine) the payment screens fall back to the system browser.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    static WebViewFactory* Current();
    // Null removes it. The caller keeps `factory` alive while installed.
    static void Install(WebViewFactory* factory);

    // A hidden view, or null with `error` set when none can be made here.
    virtual std::unique_ptr<WebView> Create(std::string& error) = 0;
    // Delivers what the views have to report; the engine's WebViewHost calls it once per frame.
    virtual void Pump() {}
};

}  // namespace holdout
