#pragma once
// The merchant the pay center uses for a group (kept with the API; this game sends none).

#include <string>

#include "net/paycenter/PayCenterResponse.h"

namespace holdout {

struct GetMerchantData {
    int id = 0;
    std::string merchant_id;
    std::string gateway;
    std::string group;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("id", self.id);
        io("merchant_id", self.merchant_id);
        io("gateway", self.gateway);
        io("group", self.group);
    }
};
HOLDOUT_JSON_RECORD(GetMerchantData)

using GetMerchantResponse = PayCenterDataResponse<GetMerchantData>;

}  // namespace holdout
