#include "platform/services/LibnotifyPresenter.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace holdout {
namespace {

// Without an address or the session's standard socket, GLib would try to start a bus of its own.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

void Dropped(const std::string& title, const std::string& why) {
    Log::Info("notification '" + title + "' not shown: " + why);
}

}  // namespace

LibnotifyPresenter::~LibnotifyPresenter() {
    if (started_) notify_uninit();
}

bool LibnotifyPresenter::Started() {
    if (!started_) started_ = notify_init(appName_.c_str());
    return started_;
}

bool LibnotifyPresenter::Present(const std::string& title, const std::string& body) {
    if (!HasSessionBus()) {
        Dropped(title, "no session bus, so no notification service");
        return false;
    }
    if (!Started()) {
        Dropped(title, "the notification library could not start");
        return false;
    }
    NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    bool shown = notify_notification_show(notification, &error);
    if (!shown) Dropped(title, "no notification service answered (" + std::string(error ? error->message : "no reason given") + ")");
    if (error) g_error_free(error);
    g_object_unref(notification);
    return shown;
}

}  // namespace holdout
