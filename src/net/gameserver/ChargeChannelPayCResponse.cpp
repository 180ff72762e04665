/*
 * Converts the channel_list object to and from a list of name and values pairs, and derives plain
 * channel records from it.
 */
#include "net/gameserver/ChargeChannelPayCResponse.h"

#include <stdexcept>

namespace holdout {

void from_json(const Json& json, ChannelLists& lists) {
    if (!json.is_object()) throw std::invalid_argument("channel_list must be an object");
    // Drops earlier entries, so reading into a used object does not mix two replies; a null member
    // becomes an empty list.
    lists.entries.clear();
    for (auto it = json.begin(); it != json.end(); ++it)
        lists.entries.emplace_back(it.key(), it->is_null() ? std::vector<std::string>{} : it->get<std::vector<std::string>>());
}

void to_json(Json& json, const ChannelLists& lists) {
    json = Json::object();
    for (const auto& [name, values] : lists.entries) json[name] = values;
}

std::vector<ChargeChannel> ChargeChannelPayCResponse::ToChargeChannels() const {
    std::vector<ChargeChannel> channels;
    // Only the names carry over; method and merchant_id stay empty.
    for (const auto& entry : data.channel_list.entries) channels.push_back({entry.first, "", ""});
    return channels;
}

}  // namespace holdout
