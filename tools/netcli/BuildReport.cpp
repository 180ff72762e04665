/*
 * Shows a request as JSON instead of sending it. Each builder joins the configured payCenterUrl,
 * its own path prefix (/api/ or /api/v1/) and the request's api, has ToWebRequest make the plain
 * web request, and leaves masking and layout to the shared helper. The signatures are copied from
 * the request only after that conversion.
 */
#include "BuildReport.h"

#include "CardMask.h"

#include "net/config/ServerSettings.h"

namespace holdout {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";
constexpr const char* kJsonType = "application/json";

// Only JSON gets a Content-Type entry in the headers; a null type, as for GET, becomes JSON null.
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

// Works on a copy, so the request keeps its real values.
std::vector<std::pair<std::string, std::string>> MaskedFields(std::vector<std::pair<std::string, std::string>> fields) {
    for (auto& [key, value] : fields) value = MaskCardValue(key, std::move(value));
    return fields;
}

// The request as the HTTP client gets it, card data masked; a file part turns a form into
// multipart, shown by size.
Json WireReport(const WebRequest& request) {
    // The order of the cases decides: GET is shown by its URL alone, and a raw body wins over
    // fields and a file.
    if (request.method == WebRequest::Method::Get) return Report("GET", MaskCardQuery(request.url), nullptr, "");
    if (request.rawBody) return Report("POST", request.url, kJsonType, MaskCardJson(*request.rawBody));
    const auto fields = MaskedFields(request.fields);
    if (!request.file) return Report("POST", request.url, kFormType, FormBody{fields, std::nullopt}.UrlEncoded());
    Json report = Report("POST", request.url, "multipart/form-data", "");
    report["body"] = {{"fields", fields}, {"file", std::to_string(request.file->data.size()) + " bytes"}};
    return report;
}

}  // namespace

Json BuildGameServerReport(HttpRequest& request) {
    std::string url = ServerSettings::Config().payCenterUrl + "/api/" + request.api;
    Json report = WireReport(ToWebRequest(request, url));
    if (!request.encryptSignatured.empty()) report["envelopeSignature"] = request.encryptSignatured;
    report["signature"] = request.signatured;
    return report;
}

Json BuildPayCenterReport(PayCenterRequest& request) {
    std::string url = ServerSettings::Config().payCenterUrl + "/api/v1/" + request.api;
    Json report = WireReport(ToWebRequest(request, url));
    report["signature"] = request.signature;
    return report;
}

}  // namespace holdout
