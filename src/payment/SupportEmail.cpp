/*
 * Builds the mailto address by filling the body pattern with the player and device details first
 * and percent-encoding the whole text afterwards, so line breaks are encoded too.
 */
#include "payment/SupportEmail.h"

#include "payment/DepositInfoUI.h"
#include "platform/http/UrlText.h"

namespace holdout {
namespace {

std::string Filled(std::string_view pattern, const std::string& value) {
    std::string text(pattern);
    // Only the first "{0}" is replaced; a pattern without one comes back unchanged.
    std::size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, value);
}

// The address as configured, but nothing in it can start the query or another header.
std::string Recipient(const std::string& to) {
    std::string encoded = PercentEncode(to);
    // Only the encoded "@" is turned back. A "%40" typed in the configured address was encoded to
    // "%2540", which this search does not match.
    for (std::size_t at; (at = encoded.find("%40")) != std::string::npos;) encoded.replace(at, 3, "@");
    return encoded;
}

}  // namespace

std::string SupportEmailAddress(const std::string& to, int userId, const DeviceInfo& device) {
    std::string info = "ID:" + std::to_string(userId) + "\nVersion:" + device.appVersion + "\nModel:" +
                       device.deviceModel + "\n" + device.operatingSystem;
    std::string body = Filled(DepositInfoUI::SupportEmailBody, info);
    return "mailto:" + Recipient(to) + "?subject=" + PercentEncode("Contact us") + "&body=" + PercentEncode(body);
}

}  // namespace holdout
