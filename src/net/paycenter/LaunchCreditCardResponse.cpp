/*
 * Turns the encrypted helpers of a card launch into scripts, each paired with its sub_string. One
 * bad helper is passed over without losing the others.
 */
#include "net/paycenter/LaunchCreditCardResponse.h"

#include "common/DebugLog.h"
#include "net/common/AESTool.h"
#include "net/config/ServerSettings.h"

namespace holdout {

std::vector<JavaScript> LaunchCreditCardData::HelperToJavaScript() const {
    std::vector<JavaScript> scripts;
    for (const PayCenterHelper& helper : helpers) {
        if (helper.sub_string.empty() || helper.content.empty()) continue;
        std::size_t mark = helper.content.find('#');
        // Exactly one '#' is accepted: "ab#cd" splits into "ab" and "cd", while "abcd" and
        // "ab#c#d" are skipped.
        if (mark == std::string::npos || helper.content.find('#', mark + 1) != std::string::npos) continue;
        // Built per helper, because each content brings its own IV while the secret is shared.
        AESTool cipher(ServerSettings::Config().payCenterAppSecret, helper.content.substr(0, mark));
        CryptoResult<std::string> script = cipher.Decipher(helper.content.substr(mark + 1));
        if (!script.ok()) {
            DebugLog::LogWarning("helper script for \"" + helper.sub_string + "\" skipped: " + script.error);
            continue;
        }
        // Order is kept but skipped helpers leave no gap, so match results by sub_string, not by
        // index into helpers.
        scripts.push_back({helper.sub_string, std::move(*script.value)});
    }
    return scripts;
}

}  // namespace holdout
