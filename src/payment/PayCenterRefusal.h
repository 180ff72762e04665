#pragma once
// What the payment screens show and record when the pay center refuses an order.

#include <string>

#include "net/paycenter/PayCenterResponse.h"

namespace holdout {

inline constexpr const char* kFailedNotice = "<color=#00FFDFFF>Failed</color>";

// -1 when the reply carries no error.
inline int RefusalCode(const PayCenterResponse& response) { return response.error ? response.error->error_code : -1; }
inline std::string RefusalMessage(const PayCenterResponse& response) {
    return response.error ? response.error->error_msg.value_or("") : "";
}

}  // namespace holdout
