#pragma once
// Data of the identity-check reward reply.

#include "net/common/JsonFields.h"

namespace holdout {

struct KYCOptionalGetRewardData {
    int status = 0;
    int reward_bonus = 0;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("status", self.status);
        io("reward_bonus", self.reward_bonus);
    }
};
HOLDOUT_JSON_RECORD(KYCOptionalGetRewardData)

}  // namespace holdout
