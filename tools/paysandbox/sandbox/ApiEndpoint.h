#pragma once
// Wraps an API in what every API path shares: the misbehaviour switched on for the path
// (applied to the finished reply), and one log line per request.

#include <httplib.h>

#include <functional>

#include "paysandbox/sandbox/FaultTable.h"
#include "paysandbox/sandbox/StopFlag.h"
#include "paysandbox/sandbox/WireReply.h"

namespace holdout::paysandbox {

using ApiFunction = std::function<WireReply(const httplib::Request&)>;

httplib::Server::Handler ServeApi(ApiFunction api, FaultTable& faults, StopFlag& stop);

// Damages `reply` as `fault` says; false when the connection was dropped instead.
bool ApplyFault(const Fault& fault, const httplib::Request& request, WireReply& reply, StopFlag& stop);

}  // namespace holdout::paysandbox
