#pragma once
// JSON from outside (a server's reply, a request's body) read within limits: a text too long or
// nested too deeply is refused before it is parsed, since mapping, copying and writing a value
// recurse once per level.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "net/common/JsonFields.h"

namespace holdout {

struct JsonLimits {
    std::size_t maxBytes;
    int maxDepth;  // arrays and objects inside one another, the outermost counting 1
};

// Far above any reply the servers send (a mall of a few hundred items nests five deep and
// takes tens of KB), far below what would exhaust the stack or the memory.
inline constexpr JsonLimits kReplyJsonLimits{4u << 20, 64};

// The value of `text`; nothing when it breaks a limit or is not JSON, with `why` saying which
// ("is not JSON", "nests deeper than 64 levels"...).
std::optional<Json> ParseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& why);

// Maps a server's reply text onto `record` (its FromJson) within the reply limits: "" when it
// mapped, otherwise the reason.
template <class Record>
std::string MapBoundedReply(Record& record, std::string_view text) {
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
