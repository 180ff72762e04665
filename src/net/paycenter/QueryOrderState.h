#pragma once
// The states of a pay-center order, as QueryOrderResponse's data.status carries them.

namespace holdout {

enum class QueryOrderState {
    Creat = 0,
    Paying = 1,
    PayFailed = 2,
    PaySuccess = 3,
    PayBacking = 4,
    PayBacked = 5,
    PayCancel = 9,
};

}  // namespace holdout
