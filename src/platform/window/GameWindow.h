#pragma once
// The desktop window as the program sees it. The window and everything it needs (SDL, its image,
// font and sound libraries, the display's) come in a library of their own that only a run with a
// window loads (WindowModule): a headless run starts without them.

#include <cstdint>
#include <string>

namespace holdout {

class Engine;
struct WindowOptions;

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Runs frames until the end; 0 when it ended normally, 1 when the screenshot failed.
    virtual int Run() = 0;
    // Saves the end of the current frame as PNG; errors reach the log.
    virtual void Screenshot(const std::string& path) = 0;
    // Saves what the display shows in the window, other programs' windows inside it included (an
    // embedded web page). "" on success, else the error.
    virtual std::string CaptureWithChildren(const std::string& pngPath) = 0;
    // The X11 id of the window, 0 when it is not an X11 window.
    virtual std::uint64_t NativeId() const = 0;
};

// What the window library hands out: opens a window on `engine` (adding the front-end systems and
// the sound), or null with `error` set. The caller owns the window.
using OpenGameWindowEntry = GameWindow* (*)(Engine* engine, const WindowOptions* options, std::string* error);
inline constexpr const char* kOpenGameWindowSymbol = "holdout_open_game_window";

}  // namespace holdout
