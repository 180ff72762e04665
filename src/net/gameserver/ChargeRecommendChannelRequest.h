#pragma once
// The channel the server recommends, with its form fields.

#include "net/gameserver/ChargeRecommendChannelResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeRecommendChannelRequest final : public GameServerMessage<ChargeRecommendChannelResponse> {
public:
    explicit ChargeRecommendChannelRequest(ResultCallback onResult = {}) : GameServerMessage(std::move(onResult), "charge/recommend/channel") {}
};

}  // namespace holdout
