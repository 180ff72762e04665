// Notifications through the desktop's notification service, on a session bus of the test's own
// (ctest runs this under dbus-run-session), with a notification server written here: the
// org.freedesktop.Notifications interface on its own connection and thread, keeping what it was sent.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/LibnotifyPresenter.h"

namespace holdout {
namespace {

// GDBus checks the arguments of incoming calls against this description, so the types here and the
// format strings in Call must change together.
constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

struct Received {
    std::string app, title, body;
};

// Serves on its own thread, with a GLib main loop that runs the bus callbacks, while the test asks
// from another thread. `state_` and `received_` are shared and touched only under the mutex. The
// constructor returns once the server is serving or has failed, so ask serving() before relying on
// it.
class NotificationServer {
public:
    NotificationServer() : thread_([this] { Serve(); }) {
        std::unique_lock lock(mutex_);
        // The condition is tested before sleeping, so a state set before this line is reached is
        // not missed.
        changed_.wait(lock, [this] { return state_ != State::Starting; });
    }
    ~NotificationServer() {
        // The quit is queued as a callback in the server's context, so the loop handles it on its
        // own thread, even when it has not begun to run yet. The join then keeps the members alive
        // until the thread has finished with them.
        g_main_context_invoke(context_, [](gpointer loop) { g_main_loop_quit(static_cast<GMainLoop*>(loop)); return G_SOURCE_REMOVE; },
                              loop_);
        thread_.join();
    }
    bool serving() {
        std::lock_guard lock(mutex_);
        return state_ == State::Serving;
    }
    // Hands out a copy made under the lock, as the server's thread may add to the list at any
    // time.
    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    enum class State { Starting, Serving, Failed };

    void Serve() {
        context_ = g_main_context_new();
        // GDBus delivers callbacks to the context that is the thread's default when they are
        // registered. This must come before Connect and the request for the name, or their
        // callbacks would go to a context that nobody runs here.
        g_main_context_push_thread_default(context_);
        loop_ = g_main_loop_new(context_, false);
        GDBusConnection* connection = Connect();
        guint owner = 0;
        // The name is asked for only after Connect has registered the object, so a client that
        // finds the name also finds something to call. Without a connection the state is set at
        // once, or the constructor would wait for ever.
        if (connection)
            owner = g_bus_own_name_on_connection(connection, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                                                 &NotificationServer::NameAcquired, &NotificationServer::NameLost, this, nullptr);
        else
            SetState(State::Failed);
        // Runs after a failure too, so that the destructor has the same loop to stop in both
        // cases.
        g_main_loop_run(loop_);
        if (owner) g_bus_unown_name(owner);
        if (connection) g_object_unref(connection);
        g_main_loop_unref(loop_);
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }
    // A connection of the server's own, so the calls it answers really cross the bus.
    GDBusConnection* Connect() {
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        if (!address) return nullptr;
        // Opened by address because g_bus_get_sync would hand out the connection shared by the
        // whole process. The message bus flag has it introduce itself to the bus, which it must do
        // before it can own a name.
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address, static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        g_free(address);
        if (!connection) return nullptr;
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
        static const GDBusInterfaceVTable vtable{&NotificationServer::Call, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0], &vtable, this,
                                          nullptr, nullptr);
        // The registration holds its own reference to the interface, so the parsed description can
        // go.
        g_dbus_node_info_unref(node);
        return connection;
    }
    void SetState(State state) {
        {
            std::lock_guard lock(mutex_);
            state_ = state;
        }
        // Notified after the lock is released, so the woken thread does not have to wait for it.
        changed_.notify_all();
    }
    static void NameAcquired(GDBusConnection*, const gchar*, gpointer self) {
        static_cast<NotificationServer*>(self)->SetState(State::Serving);
    }
    // GDBus also calls this when the name could not be had in the first place, which is what frees
    // a waiting constructor in that case.
    static void NameLost(GDBusConnection*, const gchar*, gpointer self) {
        static_cast<NotificationServer*>(self)->SetState(State::Failed);
    }
    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer self) {
        auto* server = static_cast<NotificationServer*>(self);
        std::string name = method;
        if (name == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *title = nullptr, *body = nullptr;
            guint32 replaces = 0;
            // With `&` the strings are borrowed from `parameters`: they are not freed here and are
            // valid only during this call, so they are copied into the list below. The null
            // pointers skip the actions, the hints and the timeout.
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &title, &body, nullptr, nullptr, nullptr);
            {
                // Recorded before the answer goes out, so a caller that has waited for its answer
                // finds the notification in received().
                std::lock_guard lock(server->mutex_);
                server->received_.push_back({app, title, body});
            }
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test server", "holdout", "1", "1.2"));
        } else if (name == "GetCapabilities") {
            // The `^as` format reads up to the null at the end.
            const gchar* capabilities[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
        } else {
            // An empty answer, which fits CloseNotification, as it declares no results.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Starting;
    std::vector<Received> received_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    // Declared last because it starts running Serve during construction, when all the members
    // above must already exist.
    std::thread thread_;
};

// The sink keeps a pointer to this object, so it must stay where it was made until the destructor
// takes the sink away. `text` comes before `sink` so that it exists when the first line arrives.
struct LogText {
    LogText() : sink(Log::AddSink([this](const LogLine& line) { text += line.text + "\n"; })) {}
    ~LogText() { Log::RemoveSink(sink); }
    std::string text;
    int sink;
};

// Only on the bus ctest starts for it: on a desktop's own bus the name belongs to the desktop.
bool OnOwnBus() {
    const char* own = std::getenv("HOLDOUT_OWN_SESSION_BUS");
    return own && std::string(own) == "1";
}

TEST(NotificationServer, ADueNotificationArrivesWithItsTitleAndBodyAndNoServerDropsIt) {
    if (!OnOwnBus()) GTEST_SKIP() << "runs under dbus-run-session (its own ctest entry)";
    // The same presenter is used before and after the server starts, so a first failure must not
    // stop it from working later.
    LibnotifyPresenter presenter;
    {
        LogText log;
        EXPECT_FALSE(presenter.Present("Daily Reward", "Claim Now")) << "nobody serves the name yet";
        EXPECT_NE(log.text.find("notification 'Daily Reward' not shown: no notification service answered"), std::string::npos)
            << log.text;
    }
    NotificationServer server;
    ASSERT_TRUE(server.serving());
    ASSERT_TRUE(presenter.Present("The world needs a hero", "Defeat the zombie wave that is flooding the world"));
    std::vector<Received> received = server.received();
    // Exactly one: the notification that found no server was dropped, not held back and sent
    // later.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].app, "Holdout");
    EXPECT_EQ(received[0].title, "The world needs a hero");
    EXPECT_EQ(received[0].body, "Defeat the zombie wave that is flooding the world");
}

TEST(NotificationServer, WithoutASessionBusANotificationIsLoggedAndDropped) {
    // Copied before the environment is changed, since the pointer getenv gives may not survive
    // that. An empty copy stands for a variable that was not set.
    std::string address = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With no address set, GLib looks for a bus socket in this folder, so it has to point nowhere
    // as well.
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    LogText log;
    // EXPECT rather than ASSERT, so that the environment is put back below even when a check
    // fails.
    EXPECT_FALSE(LibnotifyPresenter().Present("Daily Reward", "Claim Now"));
    EXPECT_NE(log.text.find("notification 'Daily Reward' not shown: no session bus"), std::string::npos) << log.text;
    if (!address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    if (runtime.empty()) unsetenv("XDG_RUNTIME_DIR");
    else setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

}  // namespace
}  // namespace holdout
