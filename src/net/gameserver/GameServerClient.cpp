/*
 * Turns queued records into web requests and turns their results into callbacks. HandleReply takes
 * each result: a body goes through ParseBody, a failure becomes a reply made on the client, and
 * Classify then decides by code whether the caller hears of it. The true or false it returns
 * separates settled replies from failures that may be sent again. Address, headers and the set of
 * paths in flight are static, so InitInstance and Start must have run before a request is built.
 */
#include "net/gameserver/GameServerClient.h"

#include "common/DebugLog.h"
#include "common/UrlRedaction.h"
#include "net/common/WaittingUI.h"
#include "net/config/ServerSettings.h"
#include "net/gameserver/HttpRespCode.h"
#include "net/gameserver/ResponseParser.h"
#include "net/gameserver/ZipText.h"

namespace holdout {
namespace {

constexpr std::string_view kEngineVersion = "0.1.0";
constexpr std::string_view kAppVersion = "0.1.0";

// Android is tested first because its compilers define __linux__ as well; the other order would
// report Android devices as "Linux".
constexpr std::string_view PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#else
    return "Unknown";
#endif
}

// Gives a local failure the same shape as a server reply, so callers handle both through one
// callback.
Response ClientMade(int code, std::string error) {
    Response response;
    response.code = code;
    response.error = std::move(error);
    return response;
}

std::string Colored(std::string_view colour, std::string_view text) {
    return std::string(colour).append(text).append(DebugLog::End);
}

}  // namespace

void GameServerClient::InitInstance() {
    // Assigned as a whole, so a repeated initialisation does not pile up duplicate headers.
    headers = {{"KilnVer", std::string(kEngineVersion)},
               {"AppVer", std::string(kAppVersion)},
               {"AppPlatform", std::string(PlatformName())}};
    uniqueAPIs.clear();  // a new dispatcher has nothing in flight
}

void GameServerClient::Start() {
    // Read once here: a later change of payCenterUrl has no effect until Start runs again.
    GSAPIURL = ServerSettings::Config().payCenterUrl + "/api";
}

void GameServerClient::SendClientLogError(std::string_view text, int /*type*/) {
    DebugLog::LogWarning(text);
}

WebRequest GameServerClient::BuildWebRequest(HttpRequest& record) const {
    // For "charge/mall" the address is payCenterUrl followed by "/api/charge/mall".
    WebRequest request = ToWebRequest(record, GSAPIURL + "/" + record.api);
    request.headers = headers;
    return request;
}

bool GameServerClient::HandleReply(HttpRequest& record, const WebResult& result) {
    // Freed before any callback runs, so the path is no longer marked as in flight when OnResult
    // sends the same request again.
    uniqueAPIs.erase(record.api);
    if (noHandleResponseAPIs.contains(record.api)) return true;
    if (!result.finished()) {
        DebugLog::LogWarning(Colored(DebugLog::HttpWarning, "【" + record.api + "】" + result.error));
        // With CallOnceWhenError the failure stays silent while repeats remain. Otherwise the
        // caller gets the negated state as code, for example -2 for state 2, and this path
        // bypasses Classify.
        if (!(record.CallOnceWhenError && record.repeat > 0))
            Deliver(record, ClientMade(-static_cast<int>(result.state), result.error));
        return false;
    }
    std::string text;
    std::unique_ptr<Response> response;
    // The exchange ended but failed: text stays empty, and the HttpClientError code leads Classify
    // to return false.
    if (!result.succeeded) {
        response = std::make_unique<Response>(
            ClientMade(HttpRespCode::HttpClientError, "[" + record.api + "]: error=" + result.error));
    } else {
        text = result.body;
        response = ParseBody(record, text);
    }
    return Classify(record, *response, text);
}

std::unique_ptr<Response> GameServerClient::ParseBody(HttpRequest& record, std::string& text) {
    // A body containing "{" is taken as plain JSON even when compression was requested. The
    // unpacked text replaces the caller's string, so Classify logs readable JSON.
    if (record.zip && text.find('{') == std::string::npos) text = HelperFuncs::ZipDecompress(text);
    if (record.needLog > 0) {
        DebugLog::Log(Colored(DebugLog::HttpResponse, "【Response " + record.api + "】"));
        DebugLog::Log("----- response start -----\n" + WithoutUrlQueries(text) + "\n----- response end -----");
    }
    // Catches a body that arrived empty as well as one that unpacked to nothing; both get
    // UnZipFail.
    if (text.empty())
        return std::make_unique<Response>(
            ClientMade(HttpRespCode::UnZipFail, "[" + record.api + "]: error=解压 http text 失败"));
    // The path selects the reply type, which the message's constructor registered; a null result
    // becomes SerializeFailEx.
    std::unique_ptr<Response> response = ResponseParser::ToObject(record.api, text);
    if (!response)
        return std::make_unique<Response>(ClientMade(HttpRespCode::SerializeFailEx, "[" + record.api + "]"));
    return response;
}

bool GameServerClient::Classify(HttpRequest& record, const Response& response, const std::string& text) {
    const std::string& api = record.api;
    std::string code = std::to_string(response.code);
    switch (response.code) {
        case HttpRespCode::Succ:
        case HttpRespCode::ReLogin:
        case HttpRespCode::Black:
        case HttpRespCode::Frozen:
        case HttpRespCode::CommonErrorCode:
            Deliver(record, response);
            return true;
        case HttpRespCode::ServerError:
            DebugLog::LogWarning("服务器错误：code=" + code + " api=" + api + " json=" + text);
            Deliver(record, response);
            return true;
        case HttpRespCode::SignError:
            DebugLog::LogError("签名错误：code=" + code + " api=" + api + " json=" + text);
            Deliver(record, response);
            return true;
        // Swallowed: the caller gets no callback for these codes, yet true marks the request as
        // settled.
        case HttpRespCode::WithdrawCannotBeCancelled:
        case HttpRespCode::ServerStopped:
        case HttpRespCode::LimitLogin:
        case HttpRespCode::NoAccount:
            return true;
        case HttpRespCode::WillStopServer:
            // Of the paths, just those in callbackPopupNoticeAPIs, such as "game/start", hear
            // about a coming stop.
            if (callbackPopupNoticeAPIs.contains(api)) Deliver(record, response);
            return true;
        case HttpRespCode::SerializeFail:
        case HttpRespCode::UnZipFail:
        case HttpRespCode::HttpClientError:
            DebugLog::LogWarning(response.error);
            [[fallthrough]];
        case HttpRespCode::SerializeFailEx:
            // The same rule as for an unfinished exchange: with CallOnceWhenError, a failure is
            // reported once repeat has reached 0.
            if (!(record.CallOnceWhenError && record.repeat > 0)) Deliver(record, response);
            return false;
        default:
            DebugLog::Orange("api=" + api + " code=" + code + " message=" + response.message +
                             " error=" + response.error + " json=" + text);
            Deliver(record, response);
            return true;
    }
}

void GameServerClient::Deliver(HttpRequest& record, const Response& response) {
    // The reply is passed by reference and HandleReply destroys it on return, so a callback must
    // copy what it wants to keep.
    if (record.OnResult) record.OnResult(response);
}

void GameServerClient::ShowWait(const HttpRequest& record) {
    WaittingUI::ShowFor(record.waitParentEx, record.waitName, record.waitParent, record.waitDesc);
}

void GameServerClient::HideWait(const HttpRequest& record) {
    // Uses the same waitParentEx and waitName as ShowWait, so neither may change while the
    // indicator is up.
    WaittingUI::HideFor(record.waitParentEx, record.waitName);
}

}  // namespace holdout
