/*
 * Binds "charge/mall" to ChargeMallResponse, so the reply is parsed into that record; the request
 * itself adds no parameters.
 */
#pragma once
// The server's commodity list.

#include "net/gameserver/ChargeMallResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeMallRequest final : public GameServerMessage<ChargeMallResponse> {
public:
    explicit ChargeMallRequest(ResultCallback onResult = {}) : GameServerMessage(std::move(onResult), "charge/mall") {}
};

}  // namespace holdout
