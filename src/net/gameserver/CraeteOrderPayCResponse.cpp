/*
 * Merges the device's description into the order's extra parameters, all or nothing, and returns
 * the merged object as text.
 */
#include "net/gameserver/CraeteOrderPayCResponse.h"

namespace holdout {

std::string CraeteOrderPayCData::GetExtraParamJson(const DeviceDescription& device) {
    if (!extra_params.is_object()) return "";
    Json added = Json::object();
    added["user_agent"] = device.operatingSystem;
    added["platform"] = "Android";
    added["app_vesion"] = device.appVersion;  // the key is spelt this way on the wire
    added["device_model"] = device.deviceModel;
    added["mobile_uid"] = 0;
    added["language"] = device.language;
    added["client_ips"] = 0;
    // All keys are checked before the first is written, so a clash leaves extra_params unchanged
    // instead of half filled.
    for (auto it = added.begin(); it != added.end(); ++it)
        if (extra_params.contains(it.key())) return "";
    for (auto it = added.begin(); it != added.end(); ++it) extra_params[it.key()] = *it;
    return JsonText(extra_params);
}

}  // namespace holdout
