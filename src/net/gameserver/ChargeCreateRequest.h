#pragma once
// Creates an order at the charge server; its reply names the payment page.

#include <string>

#include "net/gameserver/ChargeCreateResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeCreateRequest final : public GameServerMessage<ChargeCreateResponse> {
public:
    ChargeCreateRequest(ResultCallback onResult, const std::string& method, std::string channel, int chargeId)
        : GameServerMessage(std::move(onResult), "charge/create/" + method) {
        AddParam("name", std::move(channel));
        AddParam("charge_id", chargeId);
    }
};

}  // namespace holdout
