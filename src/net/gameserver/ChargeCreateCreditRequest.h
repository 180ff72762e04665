#pragma once
// Creates a card order at the charge server.

#include "net/gameserver/ChargeCreateCreditResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeCreateCreditRequest final : public GameServerMessage<ChargeCreateCreditResponse> {
public:
    explicit ChargeCreateCreditRequest(ResultCallback onResult = {}) : GameServerMessage(std::move(onResult), "charge/create/credit_card") {}
};

}  // namespace holdout
