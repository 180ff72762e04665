#pragma once
// Shows notifications through the desktop's notification service (org.freedesktop.Notifications
// on the session bus, by libnotify). Without a session bus, or when no service answers, the
// notification is logged and dropped: a desktop without one is no error. libnotify (and GLib with
// it) is loaded with the first notification, not at start.

#include <string>

#include "platform/services/NotificationPresenter.h"

namespace holdout {

class LibnotifyPresenter final : public NotificationPresenter {
public:
    explicit LibnotifyPresenter(std::string appName = "Holdout") : appName_(std::move(appName)) {}
    ~LibnotifyPresenter() override;

    bool Present(const std::string& title, const std::string& body) override;

    struct Library;

private:
    bool Started();

    std::string appName_;
    const Library* library_ = nullptr;  // loaded for good by the first notification
    bool started_ = false;
};

}  // namespace holdout
