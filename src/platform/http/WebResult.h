#pragma once
// What the completion callback of a transfer receives.

#include <string>

#include "platform/http/TransferState.h"

namespace holdout {

struct WebResult {
    TransferState state = TransferState::NeverStarted;
    long httpStatus = 0;     // 0 when the server never answered
    bool succeeded = false;  // finished with a 2xx status
    std::string body;        // reply body as received
    std::string error;       // transport error, or the status line of a failed status; "" on success

    bool finished() const { return state == TransferState::Done; }
};

}  // namespace holdout
