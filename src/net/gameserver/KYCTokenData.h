#pragma once
// Data of the identity-check token reply.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct KYCTokenData {
    int status = 0;
    std::string token;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("status", self.status);
        io("token", self.token);
    }
};
HOLDOUT_JSON_RECORD(KYCTokenData)

}  // namespace holdout
