/*
 * Applies the limits in order of cost: the length test first, then one pass that counts brackets
 * without recursion, and only then the parser. The first test to fail fills the reason.
 */
#include "net/common/BoundedJson.h"

namespace holdout {
namespace {

// Counts brackets outside strings; text that is not JSON is left to the parser to refuse.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and expose its brackets to the count.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is not counted; a negative depth would let later brackets
            // nest past the limit.
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& why) {
    if (text.size() > limits.maxBytes) {
        why = "is " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(limits.maxBytes) + " allowed";
        return std::nullopt;
    }
    if (NestsDeeperThan(text, limits.maxDepth)) {
        why = "nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        why = "is not JSON";
        return std::nullopt;
    }
    return json;
}

}  // namespace holdout
