#pragma once
// The helper's half of the channel to the game: events written one JSON object a line. The
// channel is a private copy of the helper's stdout, so that nothing a library prints can reach it.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace holdout::webview {

class EventChannel {
public:
    // `onBroken` runs once when the game can no longer be written to (it has gone).
    EventChannel(int fd, std::function<void()> onBroken) : fd_(fd), onBroken_(std::move(onBroken)) {}

    void Send(const nlohmann::json& event);
    // A line for the game's log; `text` must hold no address with its query or fragment.
    void Log(const char* level, const std::string& text);

private:
    int fd_;
    std::function<void()> onBroken_;
    bool broken_ = false;
};

}  // namespace holdout::webview
