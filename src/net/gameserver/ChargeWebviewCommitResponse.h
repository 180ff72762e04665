/*
 * Decodes the order's state as plain data, with no judgement of its own: callers read the step,
 * status and error members themselves. Fields ties each member to the JSON key of the same name,
 * so renaming a key here breaks the exchange with the server.
 */
#pragma once
// Reply of "charge/webview/commit": the state of the order the web view has followed.

#include <cstdint>
#include <optional>
#include <string>

#include "net/gameserver/AdjustData.h"
#include "net/gameserver/Balance.h"
#include "net/gameserver/Response.h"

namespace holdout {

struct ChargeWebviewCommitData {
    std::string step;
    int charge_id = 0;
    int status = 0;
    std::string order_id;
    Balance balance;
    std::int64_t user_id = 0;
    int id = 0;
    std::string error;
    int error_handle = 0;
    // The one optional member: absence can be told from 0 here, while the other numbers start at
    // 0.
    std::optional<int> charge_activity_id;
    Balance charge_amount;
    std::string channel;
    // Text, unlike "charge_amount", so it must be converted before any arithmetic.
    std::string net_amount;
    AdjustData adjust;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("step", self.step);
        io("charge_id", self.charge_id);
        io("status", self.status);
        io("order_id", self.order_id);
        io("balance", self.balance);
        io("user_id", self.user_id);
        io("id", self.id);
        io("error", self.error);
        io("error_handle", self.error_handle);
        io("charge_activity_id", self.charge_activity_id);
        io("charge_amount", self.charge_amount);
        io("channel", self.channel);
        io("net_amount", self.net_amount);
        io("adjust", self.adjust);
    }
};
HOLDOUT_JSON_RECORD(ChargeWebviewCommitData)

class ChargeWebviewCommitResponse final : public DataResponse<ChargeWebviewCommitData> {};

}  // namespace holdout
