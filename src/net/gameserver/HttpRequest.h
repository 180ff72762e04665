#pragma once
// One call to the game's charge server: the API path, the ordered parameters, the callback and
// the transport settings. Of the bytes it becomes, it supplies the timestamp, the SHA-1 signature
// over the sorted parameters and the auth key, a JSON body of texts and the encrypted envelope;
// the body forms themselves are SignedRequest's. Messages derive from it and set `api` and their
// parameters in their constructors. The dispatcher owns a record from the moment it is handed
// over until its last reply.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/common/SignedRequest.h"
#include "platform/core/ObjectRef.h"
#include "platform/crypto/Bytes.h"

namespace holdout {

class Response;

class HttpRequest : public SignedRequest {
public:
    using ResultCallback = std::function<void(const Response&)>;

    static constexpr int defTimeOut = 15;        // seconds
    static constexpr int userLoginTimeOut = 30;  // seconds

    explicit HttpRequest(ResultCallback onResult = {});

    void AddFile(Bytes bytes) { fileData = std::move(bytes); }
    // Asks the server to compress its reply.
    void UseGZipCompress();
    void UseEncrypt();
    void AddLoginParams(std::string distinctId);

    // The device's UTC offset in whole hours ("8", "-5", "0"), computed once per process.
    static const std::string& Timezone();
    static const std::string& crackTimezone() { return Timezone(); }

    // Adds "timestamp" when absent; refreshes it only with `updateTimestamp`.
    void AutoTimestampParam() override;
    std::int32_t GetParamTimeStamp() const;
    // The signature input of parameters already sorted by key, under `authKey`. GenSignature
    // signs this text; the payment sandbox checks what arrives with it.
    static std::string SignatureInput(const RequestParams& sorted, bool isGet, std::string_view authKey);
    static std::string EncryptSignatureInput(std::string_view encrypted, std::int32_t timestamp,
                                             std::string_view authKey);
    // SHA-1 of the UTF-8 text as 40 upper-case hex digits.
    static std::string Hash(std::string_view text);

    // {"encrypted":..., "timestamp":N, "signature":...} around the signed JSON body.
    std::string GenEncryptEnvelope();
    // The signature of an envelope; result in `encryptSignatured`.
    std::string GenEncryptSignature(std::string_view encrypted, std::int32_t timestamp);
    // The body of a JSON POST: the envelope when encryption is switched on in configuration and
    // asked for by the record, otherwise the plain signed JSON.
    Bytes GenRawBody() override;

    ResultCallback OnResult;
    float delayReq = 0;      // seconds before each send
    int repeat = 1;          // attempts left
    float repeatSpace = 1;   // seconds before a retry
    bool CallOnceWhenError = false;
    int failType = 0;                   // caller bookkeeping
    std::string failDesc = "fail";      // caller bookkeeping
    std::function<void()> OnFailedOK;   // caller bookkeeping
    int needLog = 2;  // 1 or more: log the signing step and the reply text
    std::optional<Bytes> fileData;
    std::string signature;          // last signature input: holds the auth key, never logged
    std::string signatured;         // last signature, 40 lower-case hex digits
    std::string encryptSignature;   // last envelope-signature input: never logged
    std::string encryptSignatured;  // last envelope signature
    bool needToken = true;  // not consulted
    int timeout = defTimeOut;  // seconds per attempt
    bool isUnique = true;      // not consulted: every path is single-flight
    bool doWithNoToken = true;  // false: the dispatcher drops the record unsent
    std::string waitName;
    ObjectRef waitParent;
    ObjectRef waitParentEx;  // takes precedence over waitName
    std::string waitDesc;
    bool updateTimestamp = false;  // refresh an existing timestamp before each body build
    bool zip = false;              // the reply may be compressed text
    bool isEncrypt = false;
    std::int64_t UserId = 0;  // not read by the client

    static inline std::string crackCommon;  // put in front of the language name
    // The device's language name ("English"); the platform layer sets it at start-up.
    static inline std::string systemLanguage = "English";

protected:
    // Sets `signature` and `signatured`.
    const std::string& SignSorted() override;
    // Every value a JSON string.
    Json JsonValue(const ParamValue& value) const override { return ParamText(value); }
    // The file part.
    void AddFormParts(FormBody& form) const override;
};

}  // namespace holdout
