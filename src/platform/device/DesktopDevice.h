#pragma once
// The phone's stand-in on a desktop: vibration is a log line and a short shake of the window
// (when the window installed one), links go to xdg-open, the information comes from uname.

#include <functional>
#include <string>

#include "platform/device/Device.h"

namespace holdout {

class DesktopDevice final : public Device {
public:
    // Starts the desktop's opener on a checked link; true when it could be started.
    using Launcher = std::function<bool(const std::string& url)>;

    explicit DesktopDevice(Launcher launcher = XdgOpen) : launcher_(std::move(launcher)) {}

    void Vibrate() override;
    bool OpenUrl(const std::string& url) override;
    DeviceInfo Info() const override;
    // A desktop asks nobody: every permission counts as granted.
    bool IsPermissionGranted(const std::string&) const override { return true; }
    void RequestPermission(const std::string&) override {}
    // Through the window's clipboard once the window installed one; a log line otherwise.
    void CopyToClipboard(const std::string& text) override;
    void SetClipboard(std::function<void(const std::string&)> clipboard) { clipboard_ = std::move(clipboard); }
    void Quit() override;

    // What a vibration does besides the log line (the window shakes itself).
    void SetShake(std::function<void()> shake) { shake_ = std::move(shake); }
    int vibrations() const { return vibrations_; }

    // Runs `xdg-open url` without a shell and does not wait for it.
    static bool XdgOpen(const std::string& url);

private:
    Launcher launcher_;
    std::function<void()> shake_;
    std::function<void(const std::string&)> clipboard_;
    int vibrations_ = 0;
};

}  // namespace holdout
