#pragma once
// Claims the optional identity check's reward; three attempts a second apart.

#include <string>

#include "net/gameserver/GameServerMessage.h"
#include "net/gameserver/KYCOptionalGetRewardResponse.h"

namespace holdout {

class KYCOptionalGetRewardRequest final : public GameServerMessage<KYCOptionalGetRewardResponse> {
public:
    KYCOptionalGetRewardRequest(ResultCallback onResult, std::string kycLevel)
        : GameServerMessage(std::move(onResult), "kyc/reward") {
        AddParam("kyc_level", std::move(kycLevel));
        repeat = 3;
        repeatSpace = 1;
    }
};

}  // namespace holdout
