#include "WebPage.h"

#include <memory>

#include "EventChannel.h"
#include "platform/webview/HelperProtocol.h"
#include "platform/webview/UrlPolicy.h"

namespace holdout::webview {
namespace {

namespace protocol = webview_protocol;

struct ScriptCall {
    EventChannel* events;
    std::string id;
};

std::string Owned(char* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

// Text as scripts expect it back: strings as they are, objects and arrays as JSON, nothing for
// undefined and null.
std::string ResultText(JSCValue* value) {
    if (jsc_value_is_undefined(value) || jsc_value_is_null(value)) return "";
    if (jsc_value_is_object(value) && !jsc_value_is_function(value))
        return Owned(jsc_value_to_json(value, 0));
    return Owned(jsc_value_to_string(value));
}

}  // namespace

WebPage::WebPage(EventChannel& events) : events_(events), context_(webkit_web_context_new_ephemeral()) {
    view_ = WEBKIT_WEB_VIEW(g_object_ref_sink(webkit_web_view_new_with_context(context_)));
    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(view_, "notify::uri", G_CALLBACK(OnUriChanged), this);
    g_signal_connect(view_, "close", G_CALLBACK(OnClose), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(OnProcessTerminated), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(view_, "create", G_CALLBACK(OnCreate), this);
}

WebPage::~WebPage() {
    g_signal_handlers_disconnect_by_data(view_, this);
    g_object_unref(view_);
    g_object_unref(context_);
}

void WebPage::Load(const std::string& url) {
    if (Allowed(url.c_str())) webkit_web_view_load_uri(view_, url.c_str());
}

void WebPage::GoBack() {
    if (webkit_web_view_can_go_back(view_)) webkit_web_view_go_back(view_);
}

void WebPage::Stop() {
    webkit_web_view_stop_loading(view_);
}

void WebPage::CleanCache() {
    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(context_);
    auto kinds = static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE |
                                                     WEBKIT_WEBSITE_DATA_DISK_CACHE);
    webkit_website_data_manager_clear(data, kinds, 0, nullptr, nullptr, nullptr);
}

void WebPage::Run(const std::string& id, const std::string& script) {
    auto* call = new ScriptCall{&events_, id};
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, OnScriptDone, call);
}

void WebPage::ReportClose() {
    events_.Send({{protocol::kEvent, protocol::event::kClose}});
}

// Every call answers once, also when the page went away meanwhile (an error then).
void WebPage::OnScriptDone(GObject* view, GAsyncResult* result, gpointer data) {
    std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
    std::string code = protocol::kScriptSucceeded, text;
    if (error) {
        code = std::to_string(error->code != 0 ? error->code : -1);  // "0" means success
        text = error->message;
        g_error_free(error);
    } else {
        text = ResultText(value);
        g_object_unref(value);
    }
    call->events->Send(
        {{protocol::kEvent, protocol::event::kScript}, {"id", call->id}, {"code", code}, {"data", text}});
}

void WebPage::OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    const char* kind = event == WEBKIT_LOAD_STARTED    ? protocol::event::kStarted
                       : event == WEBKIT_LOAD_FINISHED ? protocol::event::kFinished
                                                       : nullptr;
    const char* uri = webkit_web_view_get_uri(view);
    if (kind) static_cast<WebPage*>(self)->events_.Send({{protocol::kEvent, kind}, {"url", uri ? uri : ""}});
}

// WebKit shows its error page under the failing address; not for one we refuse (WebKit would even
// end the page's process for a file address), which leaves nothing of it on the screen.
gboolean WebPage::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) {
    auto* page = static_cast<WebPage*>(self);
    page->events_.Send(
        {{protocol::kEvent, protocol::event::kFailed}, {"url", uri ? uri : ""}, {"reason", error->message}});
    return !page->Allowed(uri);
}

// A redirect shows its target as the address before the policy check has refused it; the game
// hears only of addresses a page can be shown at.
void WebPage::OnUriChanged(WebKitWebView* view, GParamSpec*, gpointer self) {
    std::string uri = webkit_web_view_get_uri(view) ? webkit_web_view_get_uri(view) : "";
    if (!uri.empty() && !IsLoadableWebViewUrl(uri) && !uri.starts_with("about:")) return;
    static_cast<WebPage*>(self)->events_.Send({{protocol::kEvent, protocol::event::kUrl}, {"url", uri}});
}

void WebPage::OnClose(WebKitWebView*, gpointer self) {
    static_cast<WebPage*>(self)->ReportClose();
}

void WebPage::OnProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
    auto* page = static_cast<WebPage*>(self);
    page->events_.Log("error", reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                                   ? "the page ran out of memory"
                                   : "the page's process ended");
    page->ReportClose();
}

// Links, redirects and scripts may lead anywhere: the same rule as the game's own loads.
gboolean WebPage::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self) {
    auto* page = static_cast<WebPage*>(self);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        if (webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision)))
            return FALSE;
        page->events_.Log("warning", "refused a download");
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    if (page->Allowed(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)))) return FALSE;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// A page that opens a window gets the address in its own view instead: there is one view.
GtkWidget* WebPage::OnCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer self) {
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (static_cast<WebPage*>(self)->Allowed(uri)) webkit_web_view_load_uri(view, uri);
    return nullptr;
}

// Empty frames too, which pages make for their own scripts and widgets: they load nothing.
bool WebPage::Allowed(const char* uri) {
    std::string url = uri ? uri : "";
    if (IsLoadableWebViewUrl(url) || url == "about:blank" || url == "about:srcdoc") return true;
    events_.Log("warning", "refused to open " + RedactedUrl(url) + " (only https, and http on this machine)");
    return false;
}

}  // namespace holdout::webview
