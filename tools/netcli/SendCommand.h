#pragma once
// `send`: hands the built record to the game's own dispatcher and prints the parsed reply as
// JSON, or the reply as it came when no message owns the path. The dispatchers live with the HTTP
// client; this is where they plug in.

#include <memory>

#include "CommandLine.h"
#include "net/gameserver/HttpRequest.h"
#include "net/paycenter/PayCenterRequest.h"

namespace holdout {

// Process exit codes: 0 when a reply was printed.
int SendGameServer(const CommandLine& line, std::unique_ptr<HttpRequest> request);
int SendPayCenter(const CommandLine& line, std::unique_ptr<PayCenterRequest> request);

}  // namespace holdout
