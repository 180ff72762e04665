#pragma once
// Tells the charge server where the payment page ended and asks for the order's state.
// Retried at once up to five sends; the caller hears only the last failure.

#include <string>

#include "net/gameserver/ChargeWebviewCommitResponse.h"
#include "net/gameserver/GameServerMessage.h"

namespace holdout {

class ChargeWebviewCommitRequest final : public GameServerMessage<ChargeWebviewCommitResponse> {
public:
    ChargeWebviewCommitRequest(ResultCallback onResult, std::string orderId, std::string endUrl, std::string urlParams)
        : GameServerMessage(std::move(onResult), "charge/webview/commit") {
        AddParam("order_id", std::move(orderId));
        if (!endUrl.empty()) AddParam("end_url", std::move(endUrl));
        if (!urlParams.empty()) AddParam("url_params", std::move(urlParams));
        repeat = 5;
        repeatSpace = 0;
        timeout = 150;
        CallOnceWhenError = true;
    }
};

}  // namespace holdout
