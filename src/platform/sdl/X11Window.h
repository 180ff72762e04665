#pragma once
// The game window as the X server knows it: what an embedded web page is placed into, and what
// a screenshot of everything shown in the window is read from.

#include <cstdint>
#include <string>

struct SDL_Window;

namespace holdout {

// The X11 id of `window`, 0 when it is not an X11 window (Wayland, Android).
std::uint64_t X11WindowId(SDL_Window* window);

// Saves what the X server shows in `window` as PNG, child windows of other programs (an
// embedded web page) included; SDL's own readback has only what the game drew. Call it after a
// frame was presented. "" on success, else the error.
std::string CaptureWindowWithChildren(SDL_Window* window, const std::string& pngPath);

}  // namespace holdout
