#pragma once
// Reply of "payment/user/channel": the channels the pay-center relay offers this player.

#include <string>
#include <utility>
#include <vector>

#include "net/gameserver/ChargeChannel.h"
#include "net/gameserver/Response.h"

namespace holdout {

// A JSON object of channel name -> list of strings, in the order the server wrote it.
struct ChannelLists {
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;
};
void from_json(const Json& json, ChannelLists& lists);
void to_json(Json& json, const ChannelLists& lists);

struct ChargeChannelPayCData {
    std::vector<std::string> white_list;
    ChannelLists channel_list;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("white_list", self.white_list);
        io("channel_list", self.channel_list);
    }
};
HOLDOUT_JSON_RECORD(ChargeChannelPayCData)

class ChargeChannelPayCResponse final : public DataResponse<ChargeChannelPayCData> {
public:
    // One channel per key of "channel_list", in order, named by the key and otherwise empty.
    std::vector<ChargeChannel> ToChargeChannels() const;
};

}  // namespace holdout
