/*
 * Looks up the parser registered for an API path and runs it on the reply text. A missing parser
 * or a thrown standard exception becomes a plain Response with code 100000, so callers test the
 * code rather than catch.
 */
#include "net/gameserver/ResponseParser.h"

#include <exception>

namespace holdout {
namespace {

std::unique_ptr<Response> Failed(const std::string& api, std::string detail) {
    auto response = std::make_unique<Response>();
    response->code = Response::kSerializeFail;
    response->error = "[" + api + "]: error=" + std::move(detail);
    return response;
}

}  // namespace

// Built on first use, so registering during static initialisation works whatever the order of
// source files.
std::map<std::string, ResponseParser::Parser>& ResponseParser::responseParsers() {
    static std::map<std::string, Parser> parsers;
    return parsers;
}

std::unique_ptr<Response> ResponseParser::ToObject(const std::string& api, std::string_view text) {
    auto it = responseParsers().find(api);
    if (it == responseParsers().end()) return Failed(api, "未注册解析器");
    try {
        return it->second(api, text);
    } catch (const std::exception& e) {
        // Reached by parsers that throw; Response::ToObject reports its mapping errors in the
        // record instead.
        return Failed(api, std::string(e.what()) + ", json=" + std::string(text));
    }
}

}  // namespace holdout
