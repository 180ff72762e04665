/*
 * Feeds JSON commands from a descriptor to a handler on the GLib main loop. OnReadable has
 * ReadAvailable drain the descriptor through lines_; end of input or a read error drops the watch
 * and runs onEnd_.
 */
#include "CommandChannel.h"

#include <glib-unix.h>
#include <unistd.h>

#include <cerrno>

#include "EventChannel.h"

namespace holdout::webview {

CommandChannel::CommandChannel(int fd, EventChannel& events, Handler handler, std::function<void()> onEnd)
    : fd_(fd), events_(events), handler_(std::move(handler)), onEnd_(std::move(onEnd)) {
    // ReadAvailable reads until EAGAIN, so a blocking descriptor would stall the main loop.
    g_unix_set_fd_nonblocking(fd_, TRUE, nullptr);
    watch_ = g_unix_fd_add(fd_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnReadable, this);
}

CommandChannel::~CommandChannel() {
    if (watch_) g_source_remove(watch_);
}

gboolean CommandChannel::OnReadable(gint, GIOCondition, gpointer self) {
    auto* channel = static_cast<CommandChannel*>(self);
    if (channel->ReadAvailable()) return G_SOURCE_CONTINUE;
    // G_SOURCE_REMOVE destroys the source; a cleared id keeps the destructor from removing it
    // again.
    channel->watch_ = 0;
    channel->onEnd_();
    return G_SOURCE_REMOVE;
}

// False at the end of the input.
bool CommandChannel::ReadAvailable() {
    char buffer[16384];
    while (true) {
        ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (got <= 0) return false;
        int droppedBefore = lines_.dropped();
        for (const std::string& line : lines_.Add({buffer, static_cast<std::size_t>(got)})) {
            // Bad JSON gives a discarded value instead of throwing, and is_object rejects it.
            nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
            if (command.is_object())
                handler_(command);
            else
                events_.Log("error", "a command that is not a JSON object was ignored");
        }
        // Logs once per read, however many lines were dropped.
        if (lines_.dropped() != droppedBefore) events_.Log("error", "a command too long to read was dropped");
    }
}

}  // namespace holdout::webview
