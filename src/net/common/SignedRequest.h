#pragma once
// What a request to either server shares: the API path, the ordered parameters and the one way
// they become bytes. Every body is built alike: the record stamps its parameters, the body takes
// the sendable ones in list order, the parameters are sorted by key and signed, and the
// signature goes last. The servers differ only in the stamp, the signature and how a JSON body
// writes a value; the game-server and pay-center records supply those.

#include <string>
#include <string_view>

#include "net/common/FormBody.h"
#include "net/common/JsonFields.h"
#include "net/common/RequestParams.h"
#include "platform/crypto/Bytes.h"
#include "platform/http/WebRequest.h"

namespace holdout {

class SignedRequest {
public:
    static constexpr std::string_view SignatureName = "signature";

    SignedRequest(const SignedRequest&) = delete;
    SignedRequest& operator=(const SignedRequest&) = delete;
    virtual ~SignedRequest() = default;

    void AddParam(std::string key, ParamValue value) { Params.Add(std::move(key), std::move(value)); }

    // Adds "timestamp", or refreshes it where the server wants every attempt signed anew.
    virtual void AutoTimestampParam() = 0;
    // Sorts Params by key and signs them; the record keeps the signature, which is returned.
    const std::string& GenSignature();

    // The form body (the default for POST): fields in list order, any file part, "signature" last.
    void SetRequestFields(FormBody& form);
    // The query after "?": "signature=<sig>" first, then the sorted parameters.
    std::string GenGetParams();
    // The signed JSON body: values as the server takes them, "signature" last, compact.
    std::string GenPostJsonData();
    Bytes GenPostByteData() { return ToBytes(GenPostJsonData()); }
    // The body of a JSON POST.
    virtual Bytes GenRawBody() { return GenPostByteData(); }

    std::string api;
    bool isGet = false;
    std::string postContentType;  // not read by the clients
    bool useRawData = false;
    RequestParams Params;

protected:
    // `jsonErrorLog` heads the log line of a parameter a JSON body leaves out.
    explicit SignedRequest(std::string_view jsonErrorLog) : jsonErrorLog_(jsonErrorLog) {}

    // Signs Params, already sorted; keeps and logs the signature.
    virtual const std::string& SignSorted() = 0;
    // A parameter's value in a JSON body.
    virtual Json JsonValue(const ParamValue& value) const = 0;
    // Parts a form carries besides its fields.
    virtual void AddFormParts(FormBody& /*form*/) const {}

private:
    std::string_view jsonErrorLog_;
};

// The record as the HTTP client sends it to `url`: a GET with the signed query, a JSON POST of
// its raw body, or a form POST (multipart when it has a file part).
WebRequest ToWebRequest(SignedRequest& record, std::string url);

}  // namespace holdout
