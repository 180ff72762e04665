#pragma once
// The state of a pay-center relay order; up to three sends, the caller hears the last failure.

#include <string>

#include "net/gameserver/GameServerMessage.h"
#include "net/gameserver/QueryOrderPayCResponse.h"

namespace holdout {

class QueryOrderPayCRequest final : public GameServerMessage<QueryOrderPayCResponse> {
public:
    QueryOrderPayCRequest(ResultCallback onResult, std::string appOrderId)
        : GameServerMessage(std::move(onResult), "payment/query") {
        AddParam("app_order_id", std::move(appOrderId));
        repeat = 3;
        repeatSpace = 0;
        timeout = 60;
        CallOnceWhenError = true;
    }
};

}  // namespace holdout
