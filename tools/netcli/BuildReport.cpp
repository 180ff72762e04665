#include "BuildReport.h"

#include "net/config/ServerSettings.h"

namespace holdout {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";
constexpr const char* kJsonType = "application/json";

Json Report(const char* method, const std::string& url, const char* contentType, const std::string& body) {
    Json report = Json::object();
    report["method"] = method;
    report["url"] = url;
    report["headers"] = Json::object();
    if (contentType && std::string_view(contentType) == kJsonType) report["headers"]["Content-Type"] = contentType;
    report["contentType"] = contentType ? Json(contentType) : Json(nullptr);
    report["body"] = body;
    return report;
}

// A form as the HTTP client would send it; a file part turns it into multipart, shown by size.
Json FormReport(const std::string& url, const FormBody& form) {
    if (!form.file) return Report("POST", url, kFormType, form.UrlEncoded());
    Json report = Report("POST", url, "multipart/form-data", "");
    report["body"] = {{"fields", form.fields}, {"file", std::to_string(form.file->size()) + " bytes"}};
    return report;
}

// The three wire forms every record has; `rawBody` gives its JSON POST body.
template <class Request, class RawBody>
Json WireReport(Request& request, const std::string& url, RawBody rawBody) {
    if (request.isGet) return Report("GET", url + "?" + request.GenGetParams(), nullptr, "");
    if (request.useRawData) return Report("POST", url, kJsonType, rawBody());
    FormBody form;
    request.SetRequestFields(form);
    return FormReport(url, form);
}

}  // namespace

Json BuildGameServerReport(HttpRequest& request) {
    std::string url = ServerSettings::Config().payCenterUrl + "/api/" + request.api;
    Json report = WireReport(request, url, [&] { return ToText(request.GenRawBody()); });
    if (!request.encryptSignatured.empty()) report["envelopeSignature"] = request.encryptSignatured;
    report["signature"] = request.signatured;
    return report;
}

Json BuildPayCenterReport(PayCenterRequest& request) {
    std::string url = ServerSettings::Config().payCenterUrl + "/api/v1/" + request.api;
    Json report = WireReport(request, url, [&] { return request.GenPostJsonData(); });
    report["signature"] = request.signature;
    return report;
}

}  // namespace holdout
