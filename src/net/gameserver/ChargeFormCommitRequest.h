#pragma once
// Commits a charge form; the server may take long to answer.

#include "net/gameserver/ChargeFormCommitResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeFormCommitRequest final : public GameServerMessage<ChargeFormCommitResponse> {
public:
    explicit ChargeFormCommitRequest(ResultCallback onResult = {})
        : GameServerMessage(std::move(onResult), "charge/form/commit") {
        timeout = 150;
    }
};

}  // namespace holdout
