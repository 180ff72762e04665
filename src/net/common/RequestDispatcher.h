#pragma once
// What the game-server and pay-center clients share: at most one request per API path in
// flight, a wait before each send, the waiting indicator while a request is out, and retries
// while attempts remain. `Derived` supplies the class-wide `uniqueAPIs`, and for its record type
// `MaySend`, `BuildWebRequest`, `HandleReply` (true when handled), `MayRetry`, `SendDelay` and
// the indicator's `ShowWait` / `HideWait`.
//
// Waits are on the real-time clock: a paused or sped-up game must not stall or hurry a payment.

#include <memory>
#include <string>
#include <utility>

#include "common/SceneSingleton.h"
#include "platform/core/Routine.h"
#include "platform/http/HttpClient.h"

namespace holdout {

template <class Derived, class Record>
class RequestDispatcher : public SceneSingleton<Derived> {
public:
    // Hand a record over; it is dropped unsent when no client exists or MaySend refuses it.
    static void Post(std::unique_ptr<Record> record) { Enter(std::move(record), false); }
    static void Get(std::unique_ptr<Record> record) { Enter(std::move(record), true); }

protected:
    using Shared = std::shared_ptr<Record>;

    // Starts the first attempt, or drops the record without a callback when its path is busy.
    void Submit(Shared record) {
        if (!Derived::uniqueAPIs.insert(record->api).second) return;
        this->StartRoutine(SendRoutine(std::move(record)));
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }

    static void Enter(std::unique_ptr<Record> record, bool asGet) {
        Derived* client = Derived::Instance();
        if (!record || !client || !Derived::MaySend(*record)) return;
        if (asGet) record->isGet = true;
        client->Submit(std::move(record));
    }

    Routine SendRoutine(Shared record) {
        float delay = Derived::SendDelay(*record);
        if (delay > 0) co_await WaitForSecondsRealtime{delay};
        --record->repeat;
        WebRequest request = self().BuildWebRequest(*record);
        request.timeoutSeconds = record->timeout;
        Send(std::move(request), record);
        Derived::ShowWait(*record);
    }

    void Send(WebRequest request, const Shared& record) {
        Ref<Derived> owner(&self());
        auto onDone = [owner, record](const WebResult& result) {
            if (Derived* client = owner.Get()) client->RequestDispatcher::Finish(record, result);
        };
        if (HttpClient* http = HttpClient::Current()) {
            http->Send(std::move(request), std::move(onDone));
        } else {
            this->StartRoutine(NeverSent(std::move(onDone)));
        }
    }

    // Without an HTTP client the attempt fails like any unstarted transfer, on the next frame.
    static Routine NeverSent(HttpClient::Callback onDone) {
        co_await NextFrame{};
        WebResult result;
        result.error = "no HTTP client is running";
        onDone(result);
    }

    void Finish(const Shared& record, const WebResult& result) {
        Derived::HideWait(*record);
        bool handled = self().HandleReply(*record, result);
        if (!handled && Derived::MayRetry(*record)) this->StartRoutine(RetryRoutine(record));
    }

    Routine RetryRoutine(Shared record) {
        Derived::ShowWait(*record);
        Derived::uniqueAPIs.insert(record->api);
        if (record->repeatSpace > 0) co_await WaitForSecondsRealtime{record->repeatSpace};
        co_await SendRoutine(std::move(record));
    }
};

}  // namespace holdout
