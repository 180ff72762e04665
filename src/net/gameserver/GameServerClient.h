#pragma once
// The one dispatcher through which every HttpRequest reaches the game's charge server: base
// address, default headers, one request per API path in flight, the waiting indicator, delays
// and retries, the parser registry and the result-code table that decides which replies reach
// the caller (OnResult) and which are swallowed.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/common/RequestDispatcher.h"
#include "net/gameserver/HttpRequest.h"
#include "net/gameserver/Response.h"

namespace holdout {

class GameServerClient final : public RequestDispatcher<GameServerClient, HttpRequest> {
public:
    void Start() override;

    static void SendClientLogError(std::string_view text, int type);

    static inline std::set<std::string> uniqueAPIs;  // paths with a request in flight
    static inline std::string GSAPIURL;              // payCenterUrl + "/api", set when the client starts
    static inline std::vector<std::pair<std::string, std::string>> headers;
    static inline const std::set<std::string> ignorePopupNoticeAPIs{"rank/info", "history/match"};
    static inline const std::set<std::string> callbackPopupNoticeAPIs{"game/start"};
    static inline const std::set<std::string> noHandleResponseAPIs{"client/report"};

protected:
    void InitInstance() override;

private:
    friend class RequestDispatcher<GameServerClient, HttpRequest>;

    // A record with `doWithNoToken` false is dropped unsent.
    static bool MaySend(const HttpRequest& record) { return record.doWithNoToken; }
    WebRequest BuildWebRequest(HttpRequest& record) const;
    bool HandleReply(HttpRequest& record, const WebResult& result);
    static std::unique_ptr<Response> ParseBody(HttpRequest& record, std::string& text);
    static bool Classify(HttpRequest& record, const Response& response, const std::string& text);
    static void Deliver(HttpRequest& record, const Response& response);
    static bool MayRetry(const HttpRequest& record) { return record.repeat > 0 && record.doWithNoToken; }
    static float SendDelay(const HttpRequest& record) { return record.delayReq; }
    static void ShowWait(const HttpRequest& record);
    static void HideWait(const HttpRequest& record);
};

}  // namespace holdout
