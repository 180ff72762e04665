/*
 * Asks "kyc/info" about one check level; the reply's data is a KYCOptionalInfoData.
 */
#pragma once
// The optional identity check on offer.

#include <string>

#include "net/gameserver/GameServerMessage.h"
#include "net/gameserver/KYCOptionalInfoResponse.h"

namespace holdout {

class KYCOptionalInfoRequest final : public GameServerMessage<KYCOptionalInfoResponse> {
public:
    KYCOptionalInfoRequest(ResultCallback onResult, std::string kycLevel)
        : GameServerMessage(std::move(onResult), "kyc/info") {
        // The level is the only parameter set here, and no retry is asked for, unlike the reward
        // claim.
        AddParam("kyc_level", std::move(kycLevel));
    }
};

}  // namespace holdout
