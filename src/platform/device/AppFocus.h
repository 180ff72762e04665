#pragma once
// Whether the game is in front of the player. The front end reports the changes: the desktop
// window losing and regaining the focus or being minimised and restored, a phone build its
// activity's pause and resume. Listeners hear each change once, on the main thread.

#include "platform/core/Event.h"

namespace holdout {

class AppFocus {
public:
    // Raised with true when the game goes to the background, with false when it comes back.
    static Event<bool>& onApplicationPause();
    // A report of the state the game is already in raises nothing: one return to the game often
    // arrives as several window events.
    static void Report(bool paused);
    static bool paused();
};

}  // namespace holdout
