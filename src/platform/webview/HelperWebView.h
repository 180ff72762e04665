#pragma once
// A web view whose page lives in the helper program tools/webview (WebKitGTK), driven over its
// stdin and stdout (see HelperProtocol.h). The game side links no GTK; a helper that dies only
// ends its view: alive() turns false and shouldClose is raised once. Destroying the view tells
// its helper to quit; the factory's pump reaps it.

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/webview/HelperProcess.h"
#include "platform/webview/HelperViewList.h"
#include "platform/webview/LineBuffer.h"
#include "platform/webview/WebView.h"

namespace holdout {

class HelperWebView final : public WebView {
public:
    using Clock = std::function<double()>;  // seconds, steady

    HelperWebView(std::unique_ptr<HelperProcess> process, std::shared_ptr<HelperViewList> list, Clock now);
    HelperWebView(const HelperWebView&) = delete;
    HelperWebView& operator=(const HelperWebView&) = delete;
    ~HelperWebView() override;

    void Load(const std::string& url) override;
    std::string Url() const override { return url_; }
    void GoBack() override;
    void Stop() override;
    void CleanCache() override;
    void SetRect(const WebViewRect& rect) override;
    void Show() override;
    void Hide(float seconds, std::function<void()> done = {}) override;
    void AddJavaScript(const std::string& script, ScriptDone done) override;
    void EvaluateJavaScript(const std::string& script, ScriptDone done) override;
    bool alive() const override { return alive_; }

    // Turns what the helper has said since the last pump into events and completions, and
    // delivers them.
    void Pump();
    // The helper's process id while it runs, else -1.
    pid_t pid() const { return process_->pid(); }

private:
    void Send(const nlohmann::json& command);
    void RunScript(const std::string& script, ScriptDone done);
    void Read();
    void Handle(const std::string& line);
    void Died();
    void DueHides();
    void Deliver();
    void Due(std::function<void()> delivery) { due_.push_back(std::move(delivery)); }

    std::unique_ptr<HelperProcess> process_;
    std::shared_ptr<HelperViewList> list_;
    Clock now_;
    LineBuffer lines_;
    std::string url_;
    WebViewRect rect_;
    bool placed_ = false;
    bool ready_ = false;
    bool alive_ = true;
    int nextScript_ = 1;
    std::map<std::string, ScriptDone> scripts_;  // by call id, waiting for their results
    struct HideWait {
        double at;
        std::function<void()> done;
    };
    std::vector<HideWait> hides_;
    std::vector<std::function<void()>> due_;                       // deliveries of the current pump, in order
    std::shared_ptr<bool> living_ = std::make_shared<bool>(true);  // false once destroyed
};

}  // namespace holdout
