#pragma once
// The helper's half of the channel from the game: commands read one JSON object a line from a
// private copy of its stdin, from the GLib main loop. The end of the input is the cue to quit.

#include <glib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/webview/LineBuffer.h"

namespace holdout::webview {

class EventChannel;

class CommandChannel {
public:
    using Handler = std::function<void(const nlohmann::json& command)>;

    CommandChannel(int fd, EventChannel& events, Handler handler, std::function<void()> onEnd);
    CommandChannel(const CommandChannel&) = delete;
    CommandChannel& operator=(const CommandChannel&) = delete;
    ~CommandChannel();

private:
    static gboolean OnReadable(gint fd, GIOCondition condition, gpointer self);
    bool ReadAvailable();

    int fd_;
    EventChannel& events_;
    Handler handler_;
    std::function<void()> onEnd_;
    LineBuffer lines_;
    guint watch_ = 0;
};

}  // namespace holdout::webview
