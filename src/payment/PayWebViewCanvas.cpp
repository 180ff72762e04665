/*
 * Runs one payment at a time on a reusable screen. Show stores the order and opens its address in
 * an embedded web view, or in the system browser with the hand-commit panel when no view is made.
 * While a view exists, Update keeps it over its area and checks its address for the end of the
 * payment; page events feed the load timings and the helper scripts. A matching address, the
 * Commit button and closing all lead to ConfirmCommit, where buyStatus lets one commit through per
 * Show, and OnClose retires the view.
 */
#include "payment/PayWebViewCanvas.h"

#include <algorithm>
#include <cctype>

#include "common/DebugLog.h"
#include "payment/ScreenPart.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/webview/UrlPolicy.h"
#include "scenekit/SceneUi.h"

namespace holdout {
namespace {

constexpr std::string_view kPageName = "payment page";

// FindParts leaves a reference empty when the scene lacks the part, so both field helpers accept
// that: writing does nothing and reading gives "".
void SetField(const Ref<InputField>& field, const std::string& text) {
    if (InputField* f = field.Get()) f->SetText(text);
}

std::string FieldText(const Ref<InputField>& field) { return field ? field->text() : ""; }

// The screen rectangle in window pixels, top-left origin, as the web view is placed.
WebViewRect WindowRect(const RectTransform& area) {
    // Screen rectangles count y from the bottom, so the top edge is the screen height minus max.y:
    // with a height of 1080 and an area from y 100 to 900, the view's top is 180 and its height
    // 800.
    Rect r = area.ScreenRect();
    return {static_cast<int>(r.min.x), static_cast<int>(Screen::height() - r.max.y), static_cast<int>(r.width()),
            static_cast<int>(r.height())};
}

}  // namespace

std::string PayWebViewCanvas::GetURLKeywords(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string found;
    for (const std::string& keyword : URLKeywords)
        if (lower.find(keyword) != std::string::npos) found += (found.empty() ? "" : ",") + keyword;
    return found;
}

// FindParts must come first, since the wiring looks the buttons up below the two roots it stores.
void PayWebViewCanvas::InitInstance() {
    FindParts();
    WireButtons();
    gameObject().SetActive(false);
    // The phone's page has no developer toolbar: only Close stays.
    bool toolbarShown = inputField && inputField->gameObject().activeSelf();
    for (std::string_view path : {"Toolbar/InputField", "Toolbar/Go", "Toolbar/Back", "Toolbar/DescScrollView"})
        if (GameObject* part = gob_MobilePlatform ? ScreenObject(&gob_MobilePlatform->transform(), path, kPageName) : nullptr)
            part->SetActive(!toolbarShown);
}

void PayWebViewCanvas::FindParts() {
    gob_MobilePlatform = ScreenObject(&transform(), "MobilePlatform", kPageName);
    gob_Editor = ScreenObject(&transform(), "Editor", kPageName);
    if (GameObject* mobile = gob_MobilePlatform.Get()) {
        const Transform& m = mobile->transform();
        rtf_WebRect = ScreenPart<RectTransform>(&m, "WebRect", kPageName);
        rtf_DevpWebRect = ScreenPart<RectTransform>(&m, "DevpWebRect", kPageName);
        inputField = ScreenPart<InputField>(&m, "Toolbar/InputField", kPageName);
        desc = ScreenPart<Label>(&m, "Toolbar/DescScrollView/Viewport/Content", kPageName);
    }
    if (GameObject* editor = gob_Editor.Get()) {
        const Transform& e = editor->transform();
        if_order_id = ScreenPart<InputField>(&e, "order_id", kPageName);
        if_end_url = ScreenPart<InputField>(&e, "end_url", kPageName);
        if_url_params = ScreenPart<InputField>(&e, "url_params", kPageName);
        if_js = ScreenPart<InputField>(&e, "js", kPageName);
    }
}

void PayWebViewCanvas::WireButtons() {
    auto wire = [this](ObjectRef root, std::string_view path, std::function<void()> handler) {
        if (GameObject* r = root.Get()) OnClick(*this, ScreenPart<Button>(&r->transform(), path, kPageName), std::move(handler));
    };
    wire(gob_MobilePlatform, "Toolbar/Go", [this] {
        if (webView) webView->Load(FieldText(inputField));
    });
    wire(gob_MobilePlatform, "Toolbar/Back", [this] {
        if (webView) webView->GoBack();
    });
    wire(gob_MobilePlatform, "Toolbar/Close", [this] { OnClose(true); });
    wire(gob_Editor, "Commit", [this] {
        // Committing before closing matters: OnClose commits too, with status 0 and without the
        // typed values, but by then buyStatus is above 0 and that second call returns at once.
        ConfirmCommit(params_.order_no, 1, FieldText(if_end_url), FieldText(if_url_params));
        OnClose(true);
    });
    wire(gob_Editor, "Close", [this] { OnClose(true); });
    wire(gob_Editor, "Copy", [this] {
        if (!params_.javascripts.empty()) Device::Current().CopyToClipboard(params_.javascripts.front().script);
    });
}

void PayWebViewCanvas::Show(const Commodity& paid, PayWebViewParams parameters) {
    // Back to 0 reopens the gate that both commit paths test; left above 0, no commit would be
    // sent for the new order.
    buyStatus = 0;
    currPageStartedUrl.clear();
    currPageFinishedUrl.clear();
    commodity = paid;
    loadUrlTimes.clear();
    params_ = std::move(parameters);
    params_.DeBase64JS();
    gameObject().SetActive(true);
    SetField(if_url_params, "");
    if (forceEditorPanel || !OpenInWebView()) OpenInBrowser();
}

bool PayWebViewCanvas::OpenInWebView() {
    WebViewFactory* factory = WebViewFactory::Current();
    if (!factory) return false;
    DebugLog::Log("PayWebViewCanvas.Show " + RedactedUrl(params_.url));
    if (!webView) {
        std::string error;
        webView = factory->Create(error);
        if (!webView) {
            Log::Warning("no web view for the payment page (" + error + "); it opens in the browser");
            return false;
        }
        // The handlers are added only to a newly created view; one kept from an earlier Show
        // already has them, and adding them again would handle each event twice.
        webView->pageStarted.Add([this](const std::string& url) { OnPageStarted(url); });
        webView->pageFinished.Add([this](const std::string& url) { OnPageFinished(url); });
        webView->shouldClose.Add([this] { OnClose(false); });
        DebugLog::Log("AutoCreateWebView success");
    }
    SetShown(gob_Editor, false);
    SetShown(gob_MobilePlatform, true);
    // Clearing the remembered rectangle makes FollowPageRect place the view even if the area has
    // not moved since the last payment; without it a new view could stay unplaced.
    shownRect_ = {};
    FollowPageRect();
    webView->Show();
    webView->Load(params_.url);
    return true;
}

void PayWebViewCanvas::OpenInBrowser() {
    Device::Current().OpenUrl(params_.url);
    SetShown(gob_Editor, true);
    SetShown(gob_MobilePlatform, false);
    SetField(if_order_id, params_.order_id);
    SetField(if_end_url, "");
    SetField(if_js, params_.JavaScriptsToString());
}

void PayWebViewCanvas::Update() {
    retiredView_.reset();
    FollowPageRect();
    if (intervalTime.IsNextTime() && webView) CheckChargeEnd();
}

void PayWebViewCanvas::CheckChargeEnd() {
    // The view outlives the commit, hidden, until OnClose retires it; this stops further address
    // checks meanwhile.
    if (buyStatus > 0) return;
    std::string url = webView->Url();
    if (params_.CheckChargeEnd(url)) ConfirmCommit(params_.order_no, 1, url, "");
}

// The page follows its area when the window changes size.
void PayWebViewCanvas::FollowPageRect() {
    if (!webView || !rtf_WebRect) return;
    WebViewRect rect = WindowRect(*rtf_WebRect.Get());
    if (rect == shownRect_) return;
    shownRect_ = rect;
    webView->SetRect(rect);
}

void PayWebViewCanvas::OnPageStarted(const std::string& url) {
    one_start_time = Time::realtimeSinceStartup();
    currPageStartedUrl = url;
    // A reload reuses its entry and restarts the clock, so loadUrlTimes holds one entry per
    // address and the last finished load counts.
    auto timing = std::find_if(loadUrlTimes.begin(), loadUrlTimes.end(), [&](const LoadUrlTime& t) { return t.url == url; });
    if (timing != loadUrlTimes.end()) {
        timing->start = one_start_time;
    } else {
        loadUrlTimes.push_back({url, one_start_time, 0});
    }
    ShowEvent("PageStarted: " + RedactedUrl(url));
}

void PayWebViewCanvas::OnPageFinished(const std::string& url) {
    currPageFinishedUrl = url;
    float now = Time::realtimeSinceStartup();
    // `end` holds a duration, not a moment: a start at 12.0 and a finish at 14.5 store 2.5. An
    // address that finishes without having started has no entry and is not timed.
    for (LoadUrlTime& timing : loadUrlTimes)
        if (timing.url == url) timing.end = now - timing.start;
    ShowEvent("PageFinished: " + RedactedUrl(url));
    InjectHelperScript(url);
}

// The helper scripts define `all`, which must run a second after the page settles.
void PayWebViewCanvas::InjectHelperScript(const std::string& url) {
    std::string script = params_.CheckEvaluateJavaScript(url);
    if (script.empty() || !webView) return;
    DebugLog::Log("PayWebViewCanvas inject helper script into " + RedactedUrl(url));
    // Both answers may come after the view has been retired, hence the repeated webView tests. If
    // adding the script fails, nothing is run, as `all` would be undefined; if only the timer call
    // fails, all() runs at once.
    webView->AddJavaScript(script, [this](const WebScriptResult& added) {
        if (added.code != "0") return DebugLog::LogError("AddJavaScript failed: " + added.code + " " + added.data);
        if (!webView) return;
        webView->EvaluateJavaScript("setTimeout(all,1000);", [this](const WebScriptResult& delayed) {
            if (delayed.code == "0" || !webView) return;
            DebugLog::LogWarning("setTimeout(all,1000) failed: " + delayed.code + "; running all() now");
            webView->EvaluateJavaScript("all();", [](const WebScriptResult&) {});
        });
    });
}

void PayWebViewCanvas::ShowEvent(const std::string& text) {
    if (Label* line = desc.Get()) line->text = text;
    DebugLog::Log(text);
}

void PayWebViewCanvas::SumLoadTimes() {
    allUrlLoadTime = 0;
    allUrlLoadCount = 0;
    for (const LoadUrlTime& timing : loadUrlTimes) {
        // A page that started but has not finished still has 0 here. Entries of 2.5, 0 and 1.5
        // give a time of 4.0 over 2 pages.
        if (timing.end <= 0) continue;
        allUrlLoadTime += timing.end;
        ++allUrlLoadCount;
    }
}

void PayWebViewCanvas::OnClose(bool destroy) {
    // The commit comes first because it reads the view's address, which is gone after
    // ForgetWebView. The answer handlers also end here, with buyStatus already at 2 or 3, so for
    // them this call sends nothing.
    ConfirmCommit(params_.order_no, 0, webView ? webView->Url() : "", "");
    if (webView) ForgetWebView(destroy);
    gameObject().SetActive(false);
}

// The next Show makes a new view. This one may be raising the event that closed it, so it is
// only let go of at the next frame.
void PayWebViewCanvas::ForgetWebView(bool destroy) {
    webView->Stop();
    webView->CleanCache();
    if (destroy) webView->Hide(0);
    // The move leaves webView null, which makes the next OpenInWebView create a view and stops
    // script callbacks still pending.
    retiredView_ = std::move(webView);
}

void PayWebViewCanvas::HideWebView() {
    if (webView) webView->Hide(0.4f);
}

void PayWebViewCanvas::OnDestroy() {
    // The view's handlers and script callbacks hold a plain `this`, so both views must go before
    // the canvas does.
    webView.reset();
    retiredView_.reset();
    SceneSingleton::OnDestroy();
}

}  // namespace holdout
