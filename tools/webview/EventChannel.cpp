#include "EventChannel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/webview/HelperProtocol.h"

namespace holdout::webview {
namespace {

// The game hands us a socket (a write to a dead game then fails instead of raising SIGPIPE);
// a pipe works too.
ssize_t WriteSome(int fd, const char* data, std::size_t size) {
    ssize_t written = send(fd, data, size, MSG_NOSIGNAL);
    if (written < 0 && errno == ENOTSOCK) written = write(fd, data, size);
    return written;
}

}  // namespace

void EventChannel::Send(const nlohmann::json& event) {
    if (broken_) return;
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t written = WriteSome(fd_, line.data() + done, line.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            broken_ = true;
            onBroken_();
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

void EventChannel::Log(const char* level, const std::string& text) {
    Send({{webview_protocol::kEvent, webview_protocol::event::kLog}, {"level", level}, {"text", text}});
}

}  // namespace holdout::webview
