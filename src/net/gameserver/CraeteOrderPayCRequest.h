/*
 * Builds the order request from the caller's three values and a session id it makes itself.
 */
#pragma once
// Creates a pay-center order through the charge server.

#include <string>

#include "net/common/OrderIds.h"
#include "net/gameserver/CraeteOrderPayCResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class CraeteOrderPayCRequest final : public GameServerMessage<CraeteOrderPayCResponse> {
public:
    CraeteOrderPayCRequest(ResultCallback onResult, std::string name, int chargeId, int useChannelRecommend)
        : GameServerMessage(std::move(onResult), "payment/order") {
        AddParam("name", std::move(name));
        AddParam("charge_id", chargeId);
        AddParam("use_channel_recommend", useChannelRecommend);
        // Drawn once, in the constructor: sending this same object again repeats the id, and a new
        // id needs a new object.
        AddParam("session_id", HelperFuncs::CreateRandomIds(32));
    }
};

}  // namespace holdout
