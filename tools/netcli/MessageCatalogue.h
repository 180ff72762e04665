#pragma once
// The messages holdout-netcli knows by class name; anything else is taken as an API path.

#include <memory>
#include <string>

#include "MessageArgs.h"
#include "net/gameserver/HttpRequest.h"
#include "net/paycenter/PayCenterRequest.h"

namespace holdout {

std::unique_ptr<HttpRequest> MakeGameServerMessage(const std::string& target, MessageArgs& args);
std::unique_ptr<PayCenterRequest> MakePayCenterMessage(const std::string& target, MessageArgs& args);

}  // namespace holdout
