#pragma once
// The registry that turns a reply text into the record of its API path. Each message registers
// its reply type when it is built, so every path that is sent has a parser.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "net/gameserver/Response.h"

namespace holdout {

class ResponseParser {
public:
    using Parser = std::function<std::unique_ptr<Response>(std::string_view api, std::string_view text)>;

    static void Register(const std::string& api, Parser parser) { responseParsers()[api] = std::move(parser); }
    template <class Reply>
    static void Register(const std::string& api) {
        Register(api, [](std::string_view, std::string_view text) { return std::make_unique<Reply>(Response::ToObject<Reply>(text)); });
    }
    static bool IsRegistered(const std::string& api) { return responseParsers().count(api) > 0; }

    // The parser's record; code 100000 when the path has no parser or the parser fails. May be
    // null when a parser gives nothing (the dispatcher reports that as 100003).
    static std::unique_ptr<Response> ToObject(const std::string& api, std::string_view text);
    static std::unique_ptr<Response> ToObjectEx(const std::string& api, std::string_view text) { return ToObject(api, text); }

private:
    static std::map<std::string, Parser>& responseParsers();
};

}  // namespace holdout
