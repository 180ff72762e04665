#pragma once
// The support e-mail: a mailto address whose body names the player and the device, every part
// percent-encoded so that nothing in a device name can add a header or end the body.

#include <string>

#include "platform/device/Device.h"

namespace holdout {

// "mailto:<to>?subject=Contact%20us&body=ID%3A<id>%0AVersion%3A..."
std::string SupportEmailAddress(const std::string& to, int userId, const DeviceInfo& device);

}  // namespace holdout
