/*
 * Builds the GET query, form body and JSON body from one parameter list and picks among them for
 * the HTTP client. Each builder stamps the timestamp before signing, so the signature covers it,
 * and signing reorders Params in place.
 */
#include "net/common/SignedRequest.h"

namespace holdout {
namespace {

constexpr std::string_view kFormErrorLog = "HttpRequest WWWForm 错误";

}  // namespace

const std::string& SignedRequest::GenSignature() {
    Params.SortByKey();
    return SignSorted();
}

void SignedRequest::SetRequestFields(FormBody& form) {
    AutoTimestampParam();
    Params.AppendFormFields(form, kFormErrorLog, api);
    AddFormParts(form);
    // Signing sorts Params, so it waits until the fields have been copied in list order; called
    // earlier, the form would go out in key order.
    form.Add(std::string(SignatureName), GenSignature());
}

std::string SignedRequest::GenGetParams() {
    AutoTimestampParam();
    // The argument is evaluated first, so the query is written from the list as sorted for
    // signing.
    return Params.QueryWithSignature(GenSignature());
}

std::string SignedRequest::GenPostJsonData() {
    AutoTimestampParam();
    Json body = Json::object();
    Params.ForEachSendable(jsonErrorLog_, api, [&](const std::string& key, const ParamValue& value) { body[key] = JsonValue(value); });
    body[std::string(SignatureName)] = GenSignature();
    return JsonText(body);
}

WebRequest ToWebRequest(SignedRequest& record, std::string url) {
    if (record.isGet) return WebRequest::Get(url + "?" + record.GenGetParams());
    WebRequest request = WebRequest::Post(std::move(url));
    // The raw body is sent as JSON text and returns early, so no form fields or file part are
    // attached.
    if (record.useRawData) {
        request.rawBody = ToText(record.GenRawBody());
        request.rawContentType = "application/json";
        return request;
    }
    FormBody form;
    record.SetRequestFields(form);
    request.fields = std::move(form.fields);
    if (form.file) request.file = FilePart{.data = std::move(*form.file)};
    return request;
}

}  // namespace holdout
