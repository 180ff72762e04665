#pragma once
// The merchant serving a group, for this build.

#include <string>

#include "net/config/ServerSettings.h"
#include "net/paycenter/PayCenterMessage.h"

namespace holdout {

class GetMerchantRequest final : public PayCenterMessage {
public:
    GetMerchantRequest(ResultCallback onResult, std::string group)
        : PayCenterMessage(std::move(onResult), "pay/merchant") {
        Attempts(5, 1, 30);
        AddParam("group", std::move(group));
        AddParam("version", ServerSettings::Config().buildCode);
    }
};

}  // namespace holdout
