#pragma once
// The channels the pay-center relay offers this player.

#include "net/gameserver/ChargeChannelPayCResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeChannelPayCRequest final : public GameServerMessage<ChargeChannelPayCResponse> {
public:
    explicit ChargeChannelPayCRequest(ResultCallback onResult = {})
        : GameServerMessage(std::move(onResult), "payment/user/channel") {
        timeout = 15;
    }
};

}  // namespace holdout
