#pragma once
// One call to the pay center: the API path under its versioned base, parameters that always
// carry a nonce, the app key, the player id and a fresh timestamp, an MD5 signature over the
// Base64-encoded sorted parameters and the app secret, and a callback for the raw reply text.
// The body forms are SignedRequest's; a JSON body keeps numbers typed.
// The nonce is drawn once, so every retry of a record repeats it (the pay center's idempotency
// key) while its timestamp, and so its signature, is new.

#include <functional>
#include <string>
#include <string_view>

#include "net/common/SignedRequest.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class PayCenterRequest : public SignedRequest {
public:
    using ResultCallback = std::function<void(const std::string& replyJson)>;

    static constexpr std::string_view nonceChars = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int defTimeOut = 30;  // seconds

    explicit PayCenterRequest(ResultCallback onResult = {});

    // 16 characters of nonceChars.
    static std::string CreateNoncestr();

    // Adds "timestamp" or refreshes it: every attempt is signed at its own time.
    void AutoTimestampParam() override;
    // The signature input of parameters already sorted by key, under `secret`. GenSignature
    // signs this text; the payment sandbox checks what arrives with it.
    static std::string SignatureInput(const RequestParams& sorted, std::string_view secret);

    // The waiting indicator's name is kept as "PayC_" + name.
    void SetWaitName(std::string_view name) { waitName_ = "PayC_" + std::string(name); }
    const std::string& waitName() const { return waitName_; }

    ResultCallback OnResult;
    float delayRe = 0;      // seconds before each send
    int repeat = 1;         // attempts left
    float repeatSpace = 0;  // seconds before a retry
    int failType = 0;                  // caller bookkeeping
    std::string failDesc = "Fail";     // caller bookkeeping
    std::function<void()> OnFailedOK;  // caller bookkeeping
    std::string signature;  // last signature, 32 lower-case hex digits
    bool needToken = true;  // not consulted
    int timeout = defTimeOut;  // seconds per attempt
    bool isUnique = true;      // not consulted: every path is single-flight
    ObjectRef waitParent;
    ObjectRef waitParentEx;  // takes precedence over the name
    std::string waitDesc;

protected:
    // Sets `signature`.
    const std::string& SignSorted() override;
    // Typed: numbers as numbers (no message sends a JSON body).
    Json JsonValue(const ParamValue& value) const override;

private:
    std::string waitName_;
};

}  // namespace holdout
