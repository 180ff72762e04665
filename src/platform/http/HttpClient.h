#pragma once
// HTTP on libcurl's multi interface. The engine pumps it once per frame before the updates;
// a pump never waits on the network. Every request sent gets exactly one completion callback,
// always from a pump on the main thread and never from inside Send or Abort. libcurl is loaded
// with the first request (CurlLibrary); without it, every request ends as NeverStarted.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/http/WebRequest.h"
#include "platform/http/WebResult.h"

namespace holdout {

class CurlTransfer;
struct CurlLibrary;

class HttpClient final : public EngineSystem {
public:
    using Callback = std::function<void(const WebResult&)>;
    using RequestId = std::uint64_t;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    // The running engine's client, or none.
    static HttpClient* Current();

    RequestId Send(WebRequest request, Callback onDone);
    // The request ends as Aborted; its callback comes with the next pump.
    void Abort(RequestId id);
    std::size_t inFlight() const { return active_.size(); }

    // Moves every transfer as far as it can go without waiting, then runs the callbacks.
    void Pump();

    void BeforeUpdate() override { Pump(); }
    void OnShutdown() override;

private:
    struct Active {
        std::unique_ptr<CurlTransfer> transfer;
        Callback onDone;
    };
    struct Finished {
        Callback onDone;
        WebResult result;
    };
    // Loads libcurl and makes the multi handle, once; false with the reason in `error`.
    bool Started(std::string& error);
    void CollectFinished();
    void Complete(RequestId id, WebResult result);
    void Deliver();

    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;  // CURLM*, kept opaque so that game code never sees libcurl
    std::map<RequestId, Active> active_;
    std::vector<Finished> finished_;
    RequestId nextId_ = 1;
    bool shutDown_ = false;
};

}  // namespace holdout
