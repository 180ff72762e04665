#pragma once
// Reply of "charge/recommend/channel": the channel to offer and the fields it needs.

#include <string>
#include <vector>

#include "net/common/ChargeFormField.h"
#include "net/gameserver/Response.h"

namespace holdout {

struct ChargeRecommendChannelData {
    std::string channel;
    std::vector<ChargeFormField> fields;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("channel", self.channel);
        io("fields", self.fields);
    }
};
HOLDOUT_JSON_RECORD(ChargeRecommendChannelData)

class ChargeRecommendChannelResponse final : public DataResponse<ChargeRecommendChannelData> {};

}  // namespace holdout
