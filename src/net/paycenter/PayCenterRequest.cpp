/*
 * Fills in the parameters common to pay-center calls and signs them. The constructor adds those
 * that stay the same for the record's life, AutoTimestampParam renews the one that changes with
 * each attempt, and SignSorted then hashes the result. The timestamp must therefore be set before
 * signing, or the signature would cover the old time.
 */
#include "net/paycenter/PayCenterRequest.h"

#include <cmath>

#include "common/DebugLog.h"
#include "net/common/JsonFields.h"
#include "net/common/OrderIds.h"
#include "net/common/RandomText.h"
#include "net/common/ServerTimeTool.h"
#include "net/config/ServerSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"

namespace holdout {

Json PayCenterRequest::JsonValue(const ParamValue& value) const {
    struct Visitor {
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(std::int32_t v) const { return v; }
        Json operator()(std::int64_t v) const { return v; }
        // JSON has no notation for NaN or infinity, so such a value becomes null.
        Json operator()(double v) const { return std::isfinite(v) ? Json(v) : Json(nullptr); }
    };
    return std::visit(Visitor{}, value);
}

PayCenterRequest::PayCenterRequest(ResultCallback onResult)
    : SignedRequest("PayCenterRequest GenPostData 错误"), OnResult(std::move(onResult)) {
    AddParam("nonce", CreateNoncestr());
    AddParam("app_key", ServerSettings::Config().payCenterAppKey);
    AddParam("app_user_id", static_cast<std::int32_t>(HelperFuncs::GetUserId()));
}

std::string PayCenterRequest::CreateNoncestr() { return RandomText(16, nonceChars); }

void PayCenterRequest::AutoTimestampParam() {
    std::int32_t now = ServerTimeTool::ServerTimeSpanSecondsInt32();
    // An existing stamp is overwritten in place, since a second "timestamp" entry would be sent
    // and signed beside the first.
    if (RequestParam* stamp = Params.Find("timestamp"))
        stamp->value = now;
    else
        AddParam("timestamp", now);
}

// Key and value are encoded separately and each pair ends in "&", the last one included: a=1 under
// secret S gives "YQ==MQ==&S". The order of the list is part of the result, so unsorted parameters
// give another signature.
std::string PayCenterRequest::SignatureInput(const RequestParams& sorted, std::string_view secret) {
    std::string input;
    for (const RequestParam& p : sorted.list()) {
        // A parameter without a value is not sent, so it cannot be signed either.
        if (HasValue(p.value)) input.append(Base64Encode(p.key)).append(Base64Encode(ParamText(p.value))).append("&");
    }
    return input.append(secret);
}

const std::string& PayCenterRequest::SignSorted() {
    signature = Md5Hex(SignatureInput(Params, ServerSettings::Config().payCenterAppSecret));
    std::string line(DebugLog::Deposit);
    // Logs the signature but not its input, which ends in the app secret.
    DebugLog::Log(line.append("【PayCenterRequest ").append(api).append("】").append(DebugLog::End).append("signature=").append(signature));
    return signature;
}

}  // namespace holdout
