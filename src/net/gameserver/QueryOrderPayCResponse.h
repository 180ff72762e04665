/*
 * Maps the order's state, with the balance, recommended charge, identity check and adjust records
 * nested in it, from the "data" member of the reply. Each nested record brings its own field list,
 * so this one only names it. Small accessors pick the texts to show.
 */
#pragma once
// Reply of "payment/query": the state of a pay-center relay order.

#include <string>

#include "net/gameserver/AdjustData.h"
#include "net/gameserver/Balance.h"
#include "net/gameserver/Commodity.h"
#include "net/gameserver/KYCOptionalInfoData.h"
#include "net/gameserver/Response.h"

namespace holdout {

struct QueryOrderPayCData {
    // These accessors return references into the record: copy the text if it must outlive the
    // reply.
    const std::string& ChannelName() const { return source_name; }
    const std::string& ErrorMsg() const { return error_msg; }
    // "tips_msg", or the error message when there is no tip.
    const std::string& TipsMsg() const { return tips_msg.empty() ? error_msg : tips_msg; }

    int id = 0;
    std::string order_no;
    std::string app_order_id;
    int charge_id = 0;
    double amount = 0;
    int status = 0;
    std::string source_name;
    Balance balance;
    double net_amount = 0;
    Commodity recommend_charge;
    // The order's own error, separate from the code and error of the surrounding Response. With
    // error_msg "declined" and an empty tips_msg, TipsMsg() gives "declined"; with both empty it
    // gives "".
    int error_code = 0;
    std::string error_msg;
    std::string tips_msg;
    KYCOptionalInfoData kyc_info_optional;
    AdjustData adjust;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("id", self.id);
        io("order_no", self.order_no);
        io("app_order_id", self.app_order_id);
        io("charge_id", self.charge_id);
        io("amount", self.amount);
        io("status", self.status);
        io("source_name", self.source_name);
        io("balance", self.balance);
        io("net_amount", self.net_amount);
        io("recommend_charge", self.recommend_charge);
        io("error_code", self.error_code);
        io("error_msg", self.error_msg);
        io("tips_msg", self.tips_msg);
        io("kyc_info_optional", self.kyc_info_optional);
        io("adjust", self.adjust);
    }
};
HOLDOUT_JSON_RECORD(QueryOrderPayCData)

class QueryOrderPayCResponse final : public DataResponse<QueryOrderPayCData> {};

}  // namespace holdout
