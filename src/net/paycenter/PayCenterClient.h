#pragma once
// Sends PayCenterRequests to the pay center with the same single-flight guard, waiting
// indicator and retries as the game-server client, but no parser registry, default headers or
// encryption: callers map the reply text with PayCenterResponse::ToObject.
//
// A reply with a failed HTTP status reaches the caller as a client-made failed reply; a
// transfer that never finished is retried while attempts remain and is otherwise silent.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "net/common/RequestDispatcher.h"
#include "net/paycenter/PayCenterRequest.h"

namespace holdout {

class PayCenterClient final : public RequestDispatcher<PayCenterClient, PayCenterRequest> {
public:
    static constexpr std::string_view APIVersion = "v1";

    void Start() override;

    // {"info":"","status":0,"error":{"error_code":0,"error_msg":<why>}}
    static std::string ClientMadeFailure(std::string_view why);

    static inline std::set<std::string> uniqueAPIs;  // paths with a request in flight
    static inline std::string APIURL;                // payCenterUrl + "/api/v1", set when the client starts

protected:
    void InitInstance() override { uniqueAPIs.clear(); }

private:
    friend class RequestDispatcher<PayCenterClient, PayCenterRequest>;

    static bool MaySend(const PayCenterRequest&) { return true; }
    WebRequest BuildWebRequest(PayCenterRequest& record) const;
    bool HandleReply(PayCenterRequest& record, const WebResult& result);
    static bool MayRetry(const PayCenterRequest& record) { return record.repeat >= 1; }
    static float SendDelay(const PayCenterRequest& record) { return record.delayRe; }
    static void ShowWait(const PayCenterRequest& record);
    static void HideWait(const PayCenterRequest& record);
};

}  // namespace holdout
