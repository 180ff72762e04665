#pragma once
// What the game asks of the phone it runs on: a short vibration, opening a link in the system's
// browser or mail app, who and what it is running on, and quitting. The desktop stands in for
// the phone with DesktopDevice.

#include <memory>
#include <string>

namespace holdout {

struct DeviceInfo {
    std::string appVersion;       // "0.1.0"
    std::string deviceModel;      // "Desktop x86_64"
    std::string operatingSystem;  // "Linux 6.1.0"
};

class Device {
public:
    virtual ~Device() = default;

    // The device the game talks to; a DesktopDevice until another is installed.
    static Device& Current();
    static void Install(std::unique_ptr<Device> device);

    virtual void Vibrate() = 0;
    // Hands an http, https or mailto link to the system; false (and a log line) for anything else.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual DeviceInfo Info() const = 0;
    // Runtime permissions by their system name ("android.permission.READ_PHONE_STATE"). A request
    // returns at once; the answer, if any, shows in a later IsPermissionGranted.
    virtual bool IsPermissionGranted(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    // Ends the game after the current frame.
    virtual void Quit() = 0;
};

// Only these links leave the game: web pages and mail.
bool IsOpenableUrl(const std::string& url);

}  // namespace holdout
