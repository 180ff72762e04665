/*
 * A shorter form of KYCOptionalInfoData: the same keys, types and defaults, without the trigger
 * source and the two certification members. The "kyc/info" reply is mapped onto the longer record,
 * not this one.
 */
#pragma once
// Data of the optional identity-check offer.

#include <string>

#include "net/JsonFields.h"

namespace holdout {

struct KYCOptionalInfoResponseData {
    std::string token;
    std::string kyc_level;
    int status = 0;
    int need_kyc = 0;
    int reward_bonus = 0;
    int kyc_type = 0;
    int kyc_source = 0;
    bool is_artificial = false;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        // A member left out of this list would be neither read nor written.
        io("token", self.token);
        io("kyc_level", self.kyc_level);
        io("status", self.status);
        io("need_kyc", self.need_kyc);
        io("reward_bonus", self.reward_bonus);
        io("kyc_type", self.kyc_type);
        io("kyc_source", self.kyc_source);
        io("is_artificial", self.is_artificial);
    }
};
HOLDOUT_JSON_RECORD(KYCOptionalInfoResponseData)

}  // namespace holdout
