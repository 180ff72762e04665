/*
 * Sets or clears the hidden mark in a window's _NET_WM_STATE property directly on the X server, as
 * a window manager would, and returns false for a window that is not on X11.
 */
#include "WindowManagerState.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace holdout::testing {

bool MarkHidden(SDL_Window* window, bool hidden) {
    SDL_SysWMinfo info;
    // SDL checks this version and fails the query if it is not filled in.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom hiddenState = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    // Replaces the whole list of states; a count of 0 leaves it empty, which clears the mark.
    XChangeProperty(display, info.info.x11.window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hiddenState), hidden ? 1 : 0);
    // Waits until the server has handled the change, so it is in place on return.
    XSync(display, False);
    return true;
}

}  // namespace holdout::testing
