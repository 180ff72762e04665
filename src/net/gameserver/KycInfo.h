/*
 * A smaller relative of KYCOptionalInfoData, with no reward or check type; its keys are spelled
 * alike, but the two are separate types.
 */
#pragma once
// Identity-check state attached to a pay-center relay order.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct KycInfo {
    std::string kyc_level;
    int status = 0;
    int need_kyc = 0;
    std::string token;
    int kyc_source = 0;
    bool is_artificial = false;

    // Mapping goes by key, so the order of these calls need not follow the server's.
    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("kyc_level", self.kyc_level);
        io("status", self.status);
        io("need_kyc", self.need_kyc);
        io("token", self.token);
        io("kyc_source", self.kyc_source);
        io("is_artificial", self.is_artificial);
    }
};
HOLDOUT_JSON_RECORD(KycInfo)

}  // namespace holdout
