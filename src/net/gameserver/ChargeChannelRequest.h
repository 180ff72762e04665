/*
 * Ties the path "charge/channel" to ChargeChannelResponse and adds no parameters of its own, so a
 * caller supplies at most a callback.
 */
#pragma once
// The charge server's payment channels.

#include "net/gameserver/ChargeChannelResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeChannelRequest final : public GameServerMessage<ChargeChannelResponse> {
public:
    explicit ChargeChannelRequest(ResultCallback onResult = {}) : GameServerMessage(std::move(onResult), "charge/channel") {}
};

}  // namespace holdout
