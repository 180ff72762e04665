/*
 * One record for the optional check, used both as the data of the "kyc/info" reply and as
 * kyc_info_optional inside a payment query reply, so a change here reaches both.
 */
#pragma once
// The optional identity check offered after an order.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct KYCOptionalInfoData {
    std::string token;
    std::string kyc_level;
    int status = 0;
    int need_kyc = 0;
    int reward_bonus = 0;
    int kyc_type = 0;
    int kyc_source = 0;
    bool is_artificial = false;
    int kyc_trigger_source = 0;
    int real_certification = 0;
    int need_certification = 0;

    // Self is a template parameter so that one list serves a record being filled and a const one
    // being written. The quoted names are the JSON keys and must stay as the server spells them,
    // whatever the members are called.
    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("token", self.token);
        io("kyc_level", self.kyc_level);
        io("status", self.status);
        io("need_kyc", self.need_kyc);
        io("reward_bonus", self.reward_bonus);
        io("kyc_type", self.kyc_type);
        io("kyc_source", self.kyc_source);
        io("is_artificial", self.is_artificial);
        io("kyc_trigger_source", self.kyc_trigger_source);
        io("real_certification", self.real_certification);
        io("need_certification", self.need_certification);
    }
};
HOLDOUT_JSON_RECORD(KYCOptionalInfoData)

}  // namespace holdout
