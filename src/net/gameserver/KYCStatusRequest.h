#pragma once
// The player's identity-check status at a level.

#include <string>

#include "net/gameserver/GameServerMessage.h"
#include "net/gameserver/KYCStatusResponse.h"

namespace holdout {

class KYCStatusRequest final : public GameServerMessage<KYCStatusResponse> {
public:
    KYCStatusRequest(ResultCallback onResult, std::string kycLevel)
        : GameServerMessage(std::move(onResult), "kyc/status") {
        AddParam("kyc_level", std::move(kycLevel));
    }
};

}  // namespace holdout
