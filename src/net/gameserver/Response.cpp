#include "net/gameserver/Response.h"

#include <exception>

#include "net/common/BoundedJson.h"

namespace holdout {

Json Response::ToJsonValue() const {
    Json json;
    WriteRecord(json, *this);
    return json;
}

std::string Response::MapInto(Response& record, std::string_view text) {
    std::string why;
    const std::optional<Json> json = ParseBoundedJson(text, kReplyJsonLimits, why);
    if (!json) return "reply " + why;
    try {
        record.FromJson(*json);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace holdout
