/*
 * Builds the address of each pay-center call and decides what its reply means to the dispatcher
 * and the caller. The base address is composed at start and BuildWebRequest appends the record's
 * path to it, so Start has to run before a request is built. HandleReply returns false while a
 * call is still without an answer and true once the callback has had its chance.
 */
#include "net/paycenter/PayCenterClient.h"

#include "common/DebugLog.h"
#include "common/UrlRedaction.h"
#include "net/common/JsonFields.h"
#include "net/common/WaittingUI.h"
#include "net/config/ServerSettings.h"

namespace holdout {
namespace {

std::string Tagged(std::string_view colour, std::string_view api, std::string_view tail) {
    std::string line(colour);
    line.append("【PayCenterRequest ").append(api).append("】").append(DebugLog::End).append(tail);
    return line;
}

}  // namespace

void PayCenterClient::Start() {
    APIURL = ServerSettings::Config().payCenterUrl + "/api/" + std::string(APIVersion);
}

std::string PayCenterClient::ClientMadeFailure(std::string_view why) {
    // Status 0 is not the 1 that PayCenterResponse::IsFailed looks for, so callers take an HTTP
    // failure through the same branch as a refusal.
    Json reply = {{"info", ""}, {"status", 0}, {"error", {{"error_code", 0}, {"error_msg", why}}}};
    return JsonText(reply);
}

WebRequest PayCenterClient::BuildWebRequest(PayCenterRequest& record) const {
    return ToWebRequest(record, APIURL + "/" + record.api);
}

bool PayCenterClient::HandleReply(PayCenterRequest& record, const WebResult& result) {
    // Released before the callback runs, so that a callback sending the same path again does not
    // find it marked as in flight.
    uniqueAPIs.erase(record.api);
    if (!result.finished()) {
        DebugLog::LogWarning(Tagged(DebugLog::DepositWarning, record.api, result.error));
        return false;
    }
    if (result.succeeded) {
        // Only the log gets the body without URL queries; the callback needs it whole.
        DebugLog::Log(Tagged(DebugLog::Deposit, record.api, WithoutUrlQueries(result.body)));
        if (record.OnResult) record.OnResult(result.body);
        return true;
    }
    DebugLog::LogWarning(Tagged(DebugLog::DepositWarning, record.api, result.error));
    if (record.OnResult) record.OnResult(ClientMadeFailure(result.error));
    return true;
}

void PayCenterClient::ShowWait(const PayCenterRequest& record) {
    WaittingUI::ShowFor(record.waitParentEx, record.waitName(), record.waitParent, record.waitDesc);
}

void PayCenterClient::HideWait(const PayCenterRequest& record) {
    WaittingUI::HideFor(record.waitParentEx, record.waitName());
}

}  // namespace holdout
