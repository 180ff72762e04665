#pragma once
// The WebKit view the game's commands drive, and the events it reports back: page started,
// finished and failed, address changes, close requests, script results. It browses in an
// ephemeral context (payment pages leave no cookies or cache behind), draws without
// compositing (less memory, faster first paint on machines without a GPU), and refuses to go
// anywhere the game would not load itself: https, and http on this machine.

#include <webkit2/webkit2.h>

#include <string>

namespace holdout::webview {

class EventChannel;

class WebPage {
public:
    explicit WebPage(EventChannel& events);
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;
    ~WebPage();

    // The widget to put in a window; the window owns it.
    GtkWidget* widget() const { return GTK_WIDGET(view_); }

    void Load(const std::string& url);
    void GoBack();
    void Stop();
    void CleanCache();
    // Runs `script` in the page; its result comes back as a "script" event with `id`.
    void Run(const std::string& id, const std::string& script);
    // The page or its process ended: reported as a close request.
    void ReportClose();

private:
    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self);
    static void OnUriChanged(WebKitWebView* view, GParamSpec*, gpointer self);
    static void OnClose(WebKitWebView*, gpointer self);
    static void OnProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self);
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
    static GtkWidget* OnCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
    static void OnScriptDone(GObject* view, GAsyncResult* result, gpointer call);
    bool Allowed(const char* uri);

    EventChannel& events_;
    WebKitWebContext* context_;
    WebKitWebView* view_;
};

}  // namespace holdout::webview
