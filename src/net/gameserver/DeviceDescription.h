#pragma once
// What the device tells a payment server about itself; the platform layer fills it in.

#include <string>

namespace holdout {

struct DeviceDescription {
    std::string operatingSystem;  // e.g. "Android OS 13 / API-33"
    std::string appVersion;
    std::string deviceModel;
    std::string language;  // the system language's name, e.g. "English"
};

}  // namespace holdout
