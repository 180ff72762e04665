#pragma once
// Base of the charge server's messages: fixes the API path and registers the reply record that
// the path's replies are parsed into.

#include <string>

#include "net/gameserver/HttpRequest.h"
#include "net/gameserver/ResponseParser.h"

namespace holdout {

template <class Reply>
class GameServerMessage : public HttpRequest {
public:
    using ReplyType = Reply;

protected:
    GameServerMessage(ResultCallback onResult, std::string path) : HttpRequest(std::move(onResult)) {
        api = std::move(path);
        ResponseParser::Register<Reply>(api);
    }
};

}  // namespace holdout
