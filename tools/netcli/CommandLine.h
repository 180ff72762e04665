#pragma once
// holdout-netcli's arguments:
//   holdout-netcli gameserver|paycenter build|send MESSAGE-OR-API [--param key=value]...
//       [--int-param key=N]... [--get] [--json] [--encrypt] [--zip]
//       [--config FILE] [--timestamp N] [--nonce TEXT] [--user-id N]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/common/RequestParams.h"

namespace holdout {

struct CommandLine {
    std::string server;  // "gameserver" or "paycenter"
    std::string verb;    // "build" or "send"
    std::string target;  // a message class name or an API path
    std::vector<RequestParam> params;  // in the order given
    bool get = false;
    bool json = false;
    bool encrypt = false;
    bool zip = false;
    std::optional<std::string> config;
    std::optional<std::int32_t> timestamp;
    std::optional<std::string> nonce;
    int userId = 0;

    // The parsed line, or the reason it was refused in `error`.
    static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace holdout
