#pragma once
// Base of the pay center's messages: fixes the API path and the attempt settings.

#include <string>

#include "net/paycenter/PayCenterRequest.h"

namespace holdout {

class PayCenterMessage : public PayCenterRequest {
protected:
    PayCenterMessage(ResultCallback onResult, std::string path) : PayCenterRequest(std::move(onResult)) { api = std::move(path); }

    // `attempts` sends in all, `spacing` seconds apart, `timeoutSeconds` each.
    void Attempts(int attempts, float spacing, int timeoutSeconds) {
        repeat = attempts;
        repeatSpace = spacing;
        timeout = timeoutSeconds;
    }
};

}  // namespace holdout
