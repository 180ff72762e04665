#pragma once
// The window manager's half of minimise and restore, for a virtual display that has none: the
// window's EWMH state says hidden, or no longer, as a desktop's manager writes it. SDL reads the
// change as the window being minimised or restored. (X11's headers stay in the .cpp: their
// macros clash with the test framework's names.)

struct SDL_Window;

namespace holdout::testing {

// False when the window is no X11 window.
bool MarkHidden(SDL_Window* window, bool hidden);

}  // namespace holdout::testing
