#pragma once
// The phone's lifecycle as the game hears it: going to the background and coming back, and the
// system running short of memory. The front end reports them: on a phone SDL's background,
// foreground and low-memory events, on a desktop the window being minimised and restored.
// Unlike AppFocus, a desktop window that only loses the focus stays in the foreground. Listeners
// hear each change once, on the main thread.

#include "platform/core/Event.h"

namespace holdout {

class AppLifecycle {
public:
    // Raised with true when the game goes to the background, with false when it comes back.
    static Event<bool>& onBackground();
    // The system asks for memory back: caches that can be rebuilt are dropped.
    static Event<>& onLowMemory();

    // A report of the state the game is already in raises nothing.
    static void ReportBackground(bool background);
    static void ReportLowMemory();
    static bool inBackground();
};

}  // namespace holdout
