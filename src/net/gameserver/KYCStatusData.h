#pragma once
// Data of the identity-check status reply.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct KYCStatusData {
    int status = 0;
    std::string kyc_level;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("status", self.status);
        io("kyc_level", self.kyc_level);
    }
};
HOLDOUT_JSON_RECORD(KYCStatusData)

}  // namespace holdout
