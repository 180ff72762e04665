/*
 * Works out a card order's channel name and error text from its decoded fields.
 */
#include "net/gameserver/ChargeCreateCreditResponse.h"

namespace holdout {

std::string ChargeCreateCreditData::ChannelName() {
    if (!_channel.empty()) return _channel;
    // "abc_1_77" gives "abc_1"; with no "_", or just a leading one, the result is "" and nothing
    // is kept.
    std::size_t cut = order_id.rfind('_');
    if (cut == std::string::npos || cut == 0) return "";
    _channel = order_id.substr(0, cut);
    return _channel;
}

std::string ChargeCreateCreditData::ErrorEx() const {
    if (!error_code) return "";
    return *error_code == 400 ? "Fail" : error;
}

}  // namespace holdout
