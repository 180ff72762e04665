/*
 * Writes a reply as JSON text; the null data that Fail sets leaves the "data" key out altogether.
 */
#include "paysandbox/sandbox/PayCenterReply.h"

#include "net/common/JsonFields.h"

namespace holdout::paysandbox {

std::string PayCenterReply::ToJson() const {
    nlohmann::ordered_json json = {
        {"info", ""}, {"status", status}, {"error", {{"error_code", errorCode}, {"error_msg", errorMsg}}}};
    if (!data.is_null()) json["data"] = data;
    return JsonText(json);
}

}  // namespace holdout::paysandbox
