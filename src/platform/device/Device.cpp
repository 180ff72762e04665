/*
 * Holds the one device the game talks to and decides which links may leave the game.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

#include "platform/device/DesktopDevice.h"

namespace holdout {
namespace {

std::unique_ptr<Device>& Installed() {
    static std::unique_ptr<Device> device;
    return device;
}

}  // namespace

Device& Device::Current() {
    if (!Installed()) Installed() = std::make_unique<DesktopDevice>();
    return *Installed();
}

// Destroys the device installed before, so a reference kept from Current() dangles afterwards.
// Installing null makes the next Current() create a DesktopDevice.
void Device::Install(std::unique_ptr<Device> device) { Installed() = std::move(device); }

bool IsOpenableUrl(const std::string& url) {
    // A control character or a space could split the link into something else on its way out.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    std::size_t colon = url.find(':');
    if (!clean || colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "mailto") return colon + 1 < url.size();
    bool web = scheme == "http" || scheme == "https";
    return web && url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}

}  // namespace holdout
