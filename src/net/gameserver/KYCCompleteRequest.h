/*
 * Sends a check level and type to "kyc/submit" and pairs that path with KYCCompleteResponse as the
 * reply type.
 */
#pragma once
// Submits an identity check.

#include <string>

#include "net/gameserver/GameServerMessage.h"
#include "net/gameserver/KYCCompleteResponse.h"

namespace holdout {

class KYCCompleteRequest final : public GameServerMessage<KYCCompleteResponse> {
public:
    KYCCompleteRequest(ResultCallback onResult, std::string kycLevel, int kycType)
        : GameServerMessage(std::move(onResult), "kyc/submit") {
        AddParam("kyc_level", std::move(kycLevel));
        // An int here, but JsonValue turns parameters into JSON strings: 2 travels as "2" in a
        // JSON body.
        AddParam("kyc_type", kycType);
    }
};

}  // namespace holdout
