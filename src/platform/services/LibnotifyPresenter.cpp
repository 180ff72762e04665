/*
 * Presents a notification in three stages: check for a session bus, load and initialise libnotify
 * on first need, then create, show and release the notification object. Failure at any stage is
 * logged and returned as false. The function table is shared by the whole process, while each
 * presenter keeps its own started flag.
 */
#include "platform/services/LibnotifyPresenter.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/LibrarySymbol.h"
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

// The calls the presenter makes, found in libnotify and the GLib it brings.
struct LibnotifyPresenter::Library {
    // decltype takes the signatures from the headers without calling the functions, so they can be
    // looked up at run time.
    decltype(notify_init)* init = nullptr;
    decltype(notify_uninit)* uninit = nullptr;
    decltype(notify_notification_new)* newNotification = nullptr;
    decltype(notify_notification_show)* show = nullptr;
    decltype(g_error_free)* freeError = nullptr;
    decltype(g_object_unref)* unref = nullptr;

    // Null when the library is missing or lacks a call, with the reason in the log.
    static const Library* Load() {
        // Initialised once per process, and a failure is remembered too: later calls get the same
        // null without another load or warning.
        static const Library* loaded = [] {
            static Library library;
            // The handle is never closed, so the pointers stay valid up to the presenter's
            // destructor.
            void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
            bool found = handle && FindSymbol(handle, "notify_init", library.init) && FindSymbol(handle, "notify_uninit", library.uninit) &&
                         FindSymbol(handle, "notify_notification_new", library.newNotification) &&
                         FindSymbol(handle, "notify_notification_show", library.show) &&
                         FindSymbol(handle, "g_error_free", library.freeError) && FindSymbol(handle, "g_object_unref", library.unref);
            if (!found) {
                // dlerror can return null, which must not reach a std::string.
                const char* why = dlerror();
                Log::Warning(std::string("libnotify not loaded: ") + (why ? why : "unknown error"));
            }
            return found ? &library : nullptr;
        }();
        return loaded;
    }
};

LibnotifyPresenter::~LibnotifyPresenter() {
    if (started_) library_->uninit();
}

bool LibnotifyPresenter::Started() {
    if (!library_) library_ = Library::Load();
    // A failed init leaves started_ false, so the next notification tries again.
    if (!started_ && library_) started_ = library_->init(appName_.c_str());
    return started_;
}

bool LibnotifyPresenter::Present(const std::string& title, const std::string& body) {
    // Checked before Started, so without a bus the library is not even loaded.
    if (!HasSessionBus()) {
        Dropped(title, "no session bus, so no notification service");
        return false;
    }
    if (!Started()) {
        Dropped(title, "the notification library could not start");
        return false;
    }
    NotifyNotification* notification = library_->newNotification(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    bool shown = library_->show(notification, &error);
    // The message belongs to the error object and has to be read before that is freed.
    if (!shown) Dropped(title, "no notification service answered (" + std::string(error ? error->message : "no reason given") + ")");
    if (error) library_->freeError(error);
    // Gives up the reference that notify_notification_new handed to the caller.
    library_->unref(notification);
    return shown;
}

}  // namespace holdout
