#pragma once
// Reply of "charge/channel": the channel list.

#include <vector>

#include "net/gameserver/ChargeChannel.h"
#include "net/gameserver/Response.h"

namespace holdout {

class ChargeChannelResponse final : public DataResponse<std::vector<ChargeChannel>> {};

}  // namespace holdout
