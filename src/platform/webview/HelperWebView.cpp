/*
 * Drives a web page that lives in another process by writing JSON commands to it and reading JSON
 * events back. Calls on the view send a command or queue a completion; Pump reads the helper's
 * output, turns it into deliveries in due_, adds the hides whose time has come and runs them last,
 * so handlers run from Pump and not from inside a call. Losing the helper goes through Died once,
 * which answers the waiting scripts with a failure code and queues shouldClose.
 */
#include "platform/webview/HelperWebView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.h"
#include "platform/webview/HelperProtocol.h"
#include "platform/webview/UrlPolicy.h"

namespace holdout {
namespace {

namespace protocol = webview_protocol;
using nlohmann::json;

// The code of a script call whose page went away before it answered.
constexpr const char* kScriptLost = "-1";
// How long a closed view's helper may take to put its page away before it is killed.
constexpr double kQuitGraceSeconds = 1.5;

std::string Text(const json& message, const char* key) {
    auto it = message.find(key);
    return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

LogLevel LevelNamed(const std::string& name) {
    if (name == "error") return LogLevel::Error;
    if (name == "warning") return LogLevel::Warning;
    return LogLevel::Info;
}

// An event copied before it is raised: a handler may destroy the view that owns the original.
template <class... Args>
void RaiseCopy(const Event<Args...>& event, const std::remove_cvref_t<Args>&... args) {
    Event<Args...> copy = event;
    copy(args...);
}

}  // namespace

HelperWebView::HelperWebView(std::unique_ptr<HelperProcess> process, std::shared_ptr<HelperViewList> list,
                             Clock now)
    : process_(std::move(process)), list_(std::move(list)), now_(std::move(now)) {
    list_->Add(this);
}

// Clearing living_ stops a Deliver that is running further up the stack. The helper moves to the
// shared list, with 1.5 seconds from now to quit before a pump kills it; scripts still waiting get
// no answer.
HelperWebView::~HelperWebView() {
    *living_ = false;
    list_->Remove(this);
    list_->Retire(std::move(process_), now_() + kQuitGraceSeconds);
}

void HelperWebView::Send(const json& command) {
    // An indent of -1 keeps the object on one line, as the protocol needs, with newlines inside
    // strings escaped; bytes that are not UTF-8 are replaced, where dump would otherwise throw.
    process_->Send(command.dump(-1, ' ', false, json::error_handler_t::replace));
}

void HelperWebView::Load(const std::string& url) {
    if (!IsLoadableWebViewUrl(url)) {
        Log::Warning("web view: refused to load " + RedactedUrl(url) +
                     " (only https, and http on this machine)");
        return;
    }
    Send({{protocol::kCommand, protocol::command::kLoad}, {"url", url}});
}

void HelperWebView::GoBack() {
    Send({{protocol::kCommand, protocol::command::kBack}});
}

void HelperWebView::Stop() {
    Send({{protocol::kCommand, protocol::command::kStop}});
}

void HelperWebView::CleanCache() {
    Send({{protocol::kCommand, protocol::command::kCleanCache}});
}

void HelperWebView::SetRect(const WebViewRect& rect) {
    // placed_ lets the first rectangle through even when it equals the default 0, 0, 0, 0.
    if (placed_ && rect == rect_) return;
    placed_ = true;
    rect_ = rect;
    Send({{protocol::kCommand, protocol::command::kPlace},
          {"x", rect.x},
          {"y", rect.y},
          {"width", rect.width},
          {"height", rect.height}});
}

void HelperWebView::Show() {
    Send({{protocol::kCommand, protocol::command::kShow}});
}

// The page goes at once (the helper has no fade); `done` waits out the duration.
void HelperWebView::Hide(float seconds, std::function<void()> done) {
    Send({{protocol::kCommand, protocol::command::kHide}});
    if (done) hides_.push_back({now_() + std::max(0.0f, seconds), std::move(done)});
}

void HelperWebView::AddJavaScript(const std::string& script, ScriptDone done) {
    RunScript(script, std::move(done));
}

void HelperWebView::EvaluateJavaScript(const std::string& script, ScriptDone done) {
    RunScript(script, std::move(done));
}

void HelperWebView::RunScript(const std::string& script, ScriptDone done) {
    std::string id = std::to_string(nextScript_++);
    // Even this failure goes through the queue, so `done` runs in a later Pump and not inside the
    // caller's call.
    if (!alive_) {
        if (done) Due([done, id] { done({id, kScriptLost, "the web view has closed"}); });
        return;
    }
    scripts_[id] = std::move(done);
    Send({{protocol::kCommand, protocol::command::kRun}, {"id", id}, {"script", script}});
}

// Reading comes before the exit check, so that what the helper wrote before it ended still counts.
// Deliver must stay last: a handler may destroy the view, and no member may be touched after that.
void HelperWebView::Pump() {
    if (alive_) {
        process_->Flush();
        Read();
    }
    if (process_->pid() > 0 && process_->Exited()) {
        Log::Write(alive_ ? LogLevel::Warning : LogLevel::Info,
                   "web view: the page's helper ended (" + process_->exitText() + ")");
        // Read may already have called Died when the output closed; the test keeps the same loss
        // from queuing shouldClose twice.
        if (alive_) Died();
    }
    DueHides();
    Deliver();
}

void HelperWebView::Read() {
    std::string bytes;
    bool open = process_->Receive(bytes);
    int droppedBefore = lines_.dropped();
    for (const std::string& line : lines_.Add(bytes)) Handle(line);
    if (lines_.dropped() != droppedBefore)
        Log::Error("web view: the helper sent a line too long to read; dropped");
    // Comes after the lines are handled, so a script result that arrived with the end of the
    // output is not reported lost.
    if (!open) Died();
}

void HelperWebView::Handle(const std::string& line) {
    json message = json::parse(line, nullptr, false);
    if (!message.is_object()) {
        Log::Error("web view: the helper sent a line that is not a JSON object; ignored");
        return;
    }
    std::string event = Text(message, protocol::kEvent), url = Text(message, "url");
    if (event == protocol::event::kReady) {
        ready_ = true;
    } else if (event == protocol::event::kStarted) {
        url_ = url;
        Due([this, url] { RaiseCopy(pageStarted, url); });
    } else if (event == protocol::event::kFinished) {
        url_ = url;
        Due([this, url] { RaiseCopy(pageFinished, url); });
    } else if (event == protocol::event::kFailed) {
        std::string text = RedactedUrl(url) + ": " + Text(message, "reason");
        Due([this, text] { RaiseCopy(pageError, text); });
    } else if (event == protocol::event::kUrl) {
        url_ = url;
    } else if (event == protocol::event::kClose) {
        Due([this] { RaiseCopy(shouldClose); });
    } else if (event == protocol::event::kScript) {
        // The entry goes with its first answer, so a repeated or unknown id is ignored.
        auto it = scripts_.find(Text(message, "id"));
        if (it == scripts_.end()) return;
        WebScriptResult result{it->first, Text(message, "code"), Text(message, "data")};
        if (ScriptDone done = std::move(it->second)) Due([done, result] { done(result); });
        scripts_.erase(it);
    } else if (event == protocol::event::kLog) {
        Log::Write(LevelNamed(Text(message, "level")), "web view: " + Text(message, "text"));
    }
}

void HelperWebView::Died() {
    alive_ = false;
    Log::Warning("web view: lost the page's helper; the page counts as closed");
    if (!ready_ && list_->startError.empty())
        list_->startError = "the web view helper ended before its page was ready (see its message above)";
    // The map is ordered by text: with calls 2 and 10 waiting, "10" is answered first.
    for (auto& [id, done] : scripts_)
        if (done) Due([done, id] { done({id, kScriptLost, "the web view has closed"}); });
    scripts_.clear();
    Due([this] { RaiseCopy(shouldClose); });
}

void HelperWebView::DueHides() {
    double now = now_();
    // Waits still running move to the front and due ones to the back, each group in its old order:
    // at 4.0, waits for 3.0, 5.0 and 4.0 leave 5.0 in place and queue 3.0, then 4.0.
    auto due =
        std::stable_partition(hides_.begin(), hides_.end(), [now](const HideWait& h) { return h.at > now; });
    std::vector<HideWait> ready(std::make_move_iterator(due), std::make_move_iterator(hides_.end()));
    hides_.erase(due, hides_.end());
    for (HideWait& h : ready) Due(std::move(h.done));
}

// Handlers may call back into the view (new deliveries wait for the next pump) or destroy it.
void HelperWebView::Deliver() {
    std::vector<std::function<void()>> now = std::move(due_);
    due_.clear();
    // Held locally, like the list being run, because a handler that destroys the view takes its
    // members along; the destructor sets the shared flag to false.
    std::shared_ptr<bool> living = living_;
    for (const auto& delivery : now) {
        if (!*living) return;
        delivery();
    }
}

}  // namespace holdout
