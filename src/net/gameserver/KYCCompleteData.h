#pragma once
// Data of the identity-check submission reply.

#include "net/common/JsonFields.h"

namespace holdout {

struct KYCCompleteData {
    int status = 0;
    int kyc_status = 0;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("status", self.status);
        io("kyc_status", self.kyc_status);
    }
};
HOLDOUT_JSON_RECORD(KYCCompleteData)

}  // namespace holdout
