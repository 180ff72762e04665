// holdout-webview: shows the game's web pages with WebKitGTK, driven over stdin and stdout by
// the game (src/platform/webview/HelperWebView). Run by the game, not by hand:
//   holdout-webview [--parent X11_WINDOW_ID]
// With a parent window the page is embedded into it; without one it gets a window of its own.

#include <fcntl.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CommandChannel.h"
#include "EventChannel.h"
#include "PageWindow.h"
#include "WebPage.h"
#include "platform/webview/HelperProtocol.h"

namespace {

using namespace holdout::webview;
namespace protocol = holdout::webview_protocol;

// The channel moves off stdin and stdout, which then lead nowhere and to stderr: text a library
// prints can neither be read as a command nor corrupt an event. The copies are not inherited by
// WebKit's own processes, so the game sees the channel close the moment this process ends.
bool TakeChannel(int& commands, int& events) {
    commands = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    events = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    bool ok = commands >= 0 && events >= 0 && nothing >= 0 && dup2(nothing, STDIN_FILENO) >= 0 &&
              dup2(STDERR_FILENO, STDOUT_FILENO) >= 0;
    if (nothing >= 0) close(nothing);
    return ok;
}

bool ParseArguments(int argc, char** argv, unsigned long& parent) {
    parent = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--parent") != 0 || i + 1 == argc) return false;
        char* end = nullptr;
        parent = std::strtoul(argv[++i], &end, 10);
        if (*end != '\0' || parent == 0) return false;
    }
    return true;
}

int Int(const nlohmann::json& command, const char* key) {
    auto it = command.find(key);
    return it != command.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string Text(const nlohmann::json& command, const char* key) {
    auto it = command.find(key);
    return it != command.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Obey(const nlohmann::json& command, WebPage& page, PageWindow& window, EventChannel& events) {
    namespace c = protocol::command;
    std::string name = Text(command, protocol::kCommand);
    if (name == c::kLoad)
        page.Load(Text(command, "url"));
    else if (name == c::kBack)
        page.GoBack();
    else if (name == c::kStop)
        page.Stop();
    else if (name == c::kCleanCache)
        page.CleanCache();
    else if (name == c::kPlace)
        window.Place(Int(command, "x"), Int(command, "y"), Int(command, "width"), Int(command, "height"));
    else if (name == c::kShow)
        window.Show();
    else if (name == c::kHide)
        window.Hide();
    else if (name == c::kRun)
        page.Run(Text(command, "id"), Text(command, "script"));
    else
        events.Log("error", "unknown command '" + name + "' ignored");
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long parent = 0;
    if (!ParseArguments(argc, argv, parent)) {
        std::fprintf(stderr, "usage: holdout-webview [--parent X11_WINDOW_ID]\n");
        return 2;
    }
    int commandFd = -1, eventFd = -1;
    if (!TakeChannel(commandFd, eventFd)) {
        std::perror("holdout-webview: no channel to the game");
        return 2;
    }
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "holdout-webview: cannot open the display\n");
        return 3;
    }
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    EventChannel events(eventFd, [loop] { g_main_loop_quit(loop); });
    {
        WebPage page(events);
        PageWindow window(parent, page.widget(), [&page] { page.ReportClose(); });
        CommandChannel commands(
            commandFd, events, [&](const nlohmann::json& command) { Obey(command, page, window, events); },
            [loop] { g_main_loop_quit(loop); });
        events.Send({{protocol::kEvent, protocol::event::kReady}});
        g_main_loop_run(loop);
    }
    g_main_loop_unref(loop);
    return 0;
}
