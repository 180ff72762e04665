/*
 * Matches page addresses against the caller's fragments to spot the end of a payment and to pick a
 * helper script, and derives the channel name from the order id. Matching is by case-sensitive
 * substring.
 */
#include "payment/PayWebViewParams.h"

#include "common/DebugLog.h"
#include "common/HelperFuncs.h"

namespace holdout {

// Decodes in place, so it must run just once for each set of parameters; a second run would decode
// plain script text.
void PayWebViewParams::DeBase64JS() {
    for (JavaScript& js : javascripts) js.script = HelperFuncs::Base64StringToString(js.script);
}

bool PayWebViewParams::CheckChargeEnd(const std::string& address) const {
    if (address.empty()) return false;
    for (const std::string& fragment : sub_string)
        if (address.find(fragment) != std::string::npos) return true;
    return false;
}

std::string PayWebViewParams::CheckEvaluateJavaScript(const std::string& address) const {
    for (const JavaScript& js : javascripts)
        if (address.find(js.sub_string) != std::string::npos) return js.script;
    return "";
}

std::string PayWebViewParams::ChannelName() {
    if (!channel.empty()) return channel;
    // "web_a_17" gives "web_a"; "17" and "_17" both give "".
    std::size_t cut = order_id.rfind('_');
    channel = cut == std::string::npos || cut == 0 ? "" : order_id.substr(0, cut);
    return channel;
}

std::string PayWebViewParams::JavaScriptsToString() const {
    std::string text;
    for (const JavaScript& js : javascripts)
        text += " <size=36><color=#ff0000ff>sub_string=" + js.sub_string + "</color></size>\nscript=" + js.script + "\n";
    return text;
}

void PayWebViewParams::PrintSubStrings() const {
    std::string text = "sub_string:";
    for (const std::string& fragment : sub_string) text += fragment + " ";
    DebugLog::Log(text);
}

}  // namespace holdout
