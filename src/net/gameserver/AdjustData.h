#pragma once
// An adjustment the server made to a charge.

#include "net/common/JsonFields.h"

namespace holdout {

struct AdjustData {
    double amount = 0;
    int is_push = 0;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("amount", self.amount);
        io("is_push", self.is_push);
    }
};
HOLDOUT_JSON_RECORD(AdjustData)

}  // namespace holdout
