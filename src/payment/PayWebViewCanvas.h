#pragma once
// The payment page: a provider's page in an embedded web view over the screen's page area. Once a
// second it reads the page's address for the fragments that end the payment; helper scripts are
// added to the pages they are meant for. When the payment ends, or the player closes the page,
// it asks the active back end (pay center or charge server) how the order ended and reports
// that once. Where no web view can be made, the page opens in the system browser and a panel
// lets the player (or a developer) commit by hand.

#include <memory>
#include <string>
#include <vector>

#include "common/IntervalTime.h"
#include "common/SceneSingleton.h"
#include "net/gameserver/Commodity.h"
#include "net/paycenter/QueryOrderResponse.h"
#include "payment/LoadUrlTime.h"
#include "payment/PayWebViewParams.h"
#include "platform/core/ObjectRef.h"
#include "platform/webview/WebView.h"

namespace holdout {

class Button;
class InputField;
class Label;
class RectTransform;
class ChargeWebviewCommitResponse;

class PayWebViewCanvas final : public SceneSingleton<PayWebViewCanvas> {
public:
    static inline const std::vector<std::string> URLKeywords{"paypal", "3ds", "arcot", "reddot", "glocash"};
    // The keywords in the lower-cased address, comma-joined in keyword order.
    static std::string GetURLKeywords(const std::string& url);
    // Always the hand commit panel, even where a web view could be made (development).
    static inline bool forceEditorPanel = false;

    void Show(const Commodity& commodity, PayWebViewParams parameters);
    void OnClose(bool destroy);
    void ConfirmCommit(const std::string& orderNo, int payStatus, const std::string& endUrl,
                       const std::string& urlParams);

    void Update() override;
    void OnDestroy() override;

    bool CheckedURL() const { return buyStatus > 0; }
    const PayWebViewParams& parameters() const { return params_; }
    const std::vector<LoadUrlTime>& loadTimes() const { return loadUrlTimes; }
    WebView* view() const { return webView.get(); }

    std::unique_ptr<WebView> webView;
    Ref<RectTransform> rtf_WebRect, rtf_DevpWebRect;
    ObjectRef gob_MobilePlatform, gob_Editor;
    Ref<InputField> inputField, if_order_id, if_end_url, if_url_params, if_js;
    Ref<Label> desc;
    IntervalTime intervalTime{1.0f};
    std::string currPageStartedUrl, currPageFinishedUrl;
    std::vector<LoadUrlTime> loadUrlTimes;
    float allUrlLoadTime = 0;
    int allUrlLoadCount = 0;
    float one_start_time = 0;
    int buyStatus = 0;  // 0 open, 1 commit sent, 2 reply in, 3 result reported
    Commodity commodity;

protected:
    void InitInstance() override;

private:
    void FindParts();
    void WireButtons();
    bool OpenInWebView();
    void OpenInBrowser();
    void CheckChargeEnd();
    void FollowPageRect();
    void OnPageStarted(const std::string& url);
    void OnPageFinished(const std::string& url);
    void InjectHelperScript(const std::string& url);
    void ShowEvent(const std::string& text);
    void SumLoadTimes();
    void HideWebView();
    void ForgetWebView(bool destroy);
    struct Committed;
    static PayWebViewCanvas* ShowingOrder(const Ref<PayWebViewCanvas>& canvas, const Committed& sent);
    void PayCenterCommit(const std::string& orderNo, int payStatus);
    static void PayCenterResult(const Ref<PayWebViewCanvas>& canvas, const Committed& sent,
                                const QueryOrderResponse& response);
    void ChargeServerCommit(const std::string& orderId, const std::string& endUrl, const std::string& urlParams);
    static void ChargeServerResult(const Ref<PayWebViewCanvas>& canvas, const Committed& sent,
                                   const ChargeWebviewCommitResponse& response);

    PayWebViewParams params_;
    WebViewRect shownRect_;
    std::unique_ptr<WebView> retiredView_;
};

}  // namespace holdout
