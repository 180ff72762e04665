#include "net/gameserver/Response.h"

#include <exception>

namespace holdout {

Json Response::ToJsonValue() const {
    Json json;
    WriteRecord(json, *this);
    return json;
}

std::string Response::MapInto(Response& record, std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return "reply is not JSON";
    try {
        record.FromJson(json);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace holdout
