/*
 * Turns reply text into a record and its error into text for the log or for the player. ToObject
 * relies on MapInto's result to decide whether to keep what was read.
 */
#include "net/paycenter/PayCenterResponse.h"

#include "common/DebugLog.h"
#include "net/common/BoundedJson.h"

namespace holdout {

std::string PayCenterResponse::ErrorString() const {
    if (!error) return "";
    return "error_code=" + std::to_string(error->error_code) + ",error_msg=" + error->error_msg.value_or("");
}

std::string PayCenterResponse::ErrorStringToUser() const {
    // A text saying the request succeeded would mislead a player whose charge failed, so it is
    // replaced as well.
    if (!error || !error->error_msg || error->error_msg->find("Request Successfully") != std::string::npos)
        return "Charge Failed";
    return *error->error_msg;
}

Json PayCenterResponse::ToJsonValue() const {
    Json json;
    WriteRecord(json, *this);
    return json;
}

bool PayCenterResponse::MapInto(PayCenterResponse& record, std::string_view text) {
    // An empty reason means the text was mapped. Otherwise ToObject drops the record, which may be
    // partly filled, for a fresh one whose Status() is -1.
    const std::string why = MapBoundedReply(record, text);
    if (!why.empty())
        DebugLog::LogWarning(std::string(DebugLog::DepositWarning) + "PayCenterResponse: " + why +
                             std::string(DebugLog::End));
    return why.empty();
}

}  // namespace holdout
