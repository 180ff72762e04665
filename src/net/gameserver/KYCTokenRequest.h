/*
 * Asks "kyc/token" for a token at one check level; the reply's KYCTokenData carries it beside a
 * status.
 */
#pragma once
// A token for the identity-check provider.

#include <string>

#include "net/gameserver/GameServerMessage.h"
#include "net/gameserver/KYCTokenResponse.h"

namespace holdout {

class KYCTokenRequest final : public GameServerMessage<KYCTokenResponse> {
public:
    KYCTokenRequest(ResultCallback onResult, std::string kycLevel)
        : GameServerMessage(std::move(onResult), "kyc/token") {
        // The level goes out as given, an empty one included.
        AddParam("kyc_level", std::move(kycLevel));
    }
};

}  // namespace holdout
