#pragma once
// The pay center's calls by path below "/api/v1/".

#include <functional>
#include <map>
#include <string>

#include "paysandbox/sandbox/PayCenterReply.h"
#include "paysandbox/sandbox/ReceivedParams.h"
#include "paysandbox/sandbox/SandboxContext.h"

namespace holdout::paysandbox {

using PayCenterHandler = std::function<PayCenterReply(const ReceivedParams&, SandboxContext&)>;

std::map<std::string, PayCenterHandler> PayCenterHandlers();

}  // namespace holdout::paysandbox
