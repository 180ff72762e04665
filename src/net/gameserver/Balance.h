#pragma once
// A player's balances as the charge server reports them.

#include "net/common/JsonFields.h"

namespace holdout {

struct Balance {
    double money = 0;
    int chips = 0;
    double bonus = 0;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("money", self.money);
        io("chips", self.chips);
        io("bonus", self.bonus);
    }
};
HOLDOUT_JSON_RECORD(Balance)

}  // namespace holdout
