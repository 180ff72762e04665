/*
 * Runs requests as libcurl transfers on one multi handle and queues their outcomes, refusals and
 * aborts included, in finished_ for Deliver to hand to the callbacks. Send puts a prepared
 * transfer in active_, Pump drives it, and CollectFinished or Abort passes it to Complete, which
 * moves it from active_ to finished_. OnShutdown takes the same path without touching the network.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <utility>

#include "platform/core/Engine.h"
#include "platform/http/CurlLibrary.h"
#include "platform/http/CurlTransfer.h"

namespace holdout {
namespace {

// Callbacks that answer shutdown aborts by sending again get refusals, a bounded number of times.
constexpr int kShutdownRounds = 8;

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

HttpClient::HttpClient() = default;

// libcurl wants easy handles taken off the multi handle before either is cleaned up, so this order
// matters. Callbacks still waiting are dropped uncalled.
HttpClient::~HttpClient() {
    for (auto& [id, active] : active_) curl_->multiRemove(Multi(multi_), active.transfer->handle());
    active_.clear();
    if (multi_) curl_->multiCleanup(Multi(multi_));
}

// A failed start leaves multi_ null, so the next Send tries again.
bool HttpClient::Started(std::string& error) {
    if (multi_) return true;
    curl_ = CurlLibrary::Load(error);
    multi_ = curl_ ? curl_->multiInit() : nullptr;
    if (curl_ && !multi_) error = "the HTTP library could not start a transfer queue";
    return multi_ != nullptr;
}

HttpClient* HttpClient::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<HttpClient>() : nullptr;
}

HttpClient::RequestId HttpClient::Send(WebRequest request, Callback onDone) {
    RequestId id = nextId_++;
    std::string refused = "the HTTP client is not running";
    if (shutDown_ || !Started(refused)) {
        finished_.push_back({std::move(onDone), CurlTransfer::Unsent(TransferState::NeverStarted, std::move(refused))});
        return id;
    }
    auto transfer = std::make_unique<CurlTransfer>(*curl_, std::move(request));
    std::string problem = transfer->Prepare();
    if (problem.empty() && curl_->multiAdd(Multi(multi_), transfer->handle()) != CURLM_OK)
        problem = "the HTTP library refused the transfer";
    if (!problem.empty()) {
        finished_.push_back(
            {std::move(onDone), CurlTransfer::Unsent(TransferState::NeverStarted, std::move(problem))});
        return id;
    }
    // libcurl reports a finished transfer by its easy handle; this tag leads CollectFinished from
    // there back to the entry in active_.
    curl_->setopt(transfer->handle(), CURLOPT_PRIVATE,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    active_.emplace(id, Active{std::move(transfer), std::move(onDone)});
    return id;
}

// An unknown id, or one whose outcome already waits in finished_, is ignored.
void HttpClient::Abort(RequestId id) {
    if (active_.contains(id)) Complete(id, CurlTransfer::Unsent(TransferState::Aborted, "aborted"));
}

void HttpClient::Pump() {
    // With nothing active multi_ may still be null, yet refusals and aborts need delivering.
    if (!active_.empty()) {
        int running = 0;
        curl_->multiPerform(Multi(multi_), &running);
        CollectFinished();
    }
    Deliver();
}

void HttpClient::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* tag = nullptr;
        curl_->getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(tag));
        auto it = active_.find(id);
        // Finish must read the transfer and the message's result code before Complete removes the
        // handle, which invalidates both.
        if (it != active_.end()) Complete(id, it->second.transfer->Finish(message->data.result));
    }
}

// The id must be in active_; there is no check here.
void HttpClient::Complete(RequestId id, WebResult result) {
    auto it = active_.find(id);
    curl_->multiRemove(Multi(multi_), it->second.transfer->handle());
    finished_.push_back({std::move(it->second.onDone), std::move(result)});
    active_.erase(it);
}

void HttpClient::Deliver() {
    // Callbacks may send again; those finish in a later pump.
    std::vector<Finished> batch = std::move(finished_);
    // A moved-from vector has no promised content, so it is emptied explicitly before callbacks
    // add to it.
    finished_.clear();
    for (Finished& f : batch)
        if (f.onDone) f.onDone(f.result);
}

void HttpClient::OnShutdown() {
    shutDown_ = true;
    while (!active_.empty())
        Complete(active_.begin()->first, CurlTransfer::Unsent(TransferState::Aborted, "shutting down"));
    // A callback that always sends again runs eight times, once for its abort and then for seven
    // refusals; the eighth refusal is discarded.
    for (int round = 0; round < kShutdownRounds && !finished_.empty(); ++round) Deliver();
    finished_.clear();
}

}  // namespace holdout
