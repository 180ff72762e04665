/*
 * Holds the parts of Response that need not be templates: writing the record and mapping a reply
 * text.
 */
#include "net/gameserver/Response.h"

#include "net/common/BoundedJson.h"

namespace holdout {

// Writes the base members only, since *this is a plain Response here; a subclass must override it
// to add its own.
Json Response::ToJsonValue() const {
    Json json;
    WriteRecord(json, *this);
    return json;
}

std::string Response::MapInto(Response& record, std::string_view text) { return MapBoundedReply(record, text); }

}  // namespace holdout
