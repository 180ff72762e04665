/*
 * Keeps one process-wide flag, false at the start, and stores a change before raising the event,
 * so listeners that ask paused() get the new state.
 */
#include "platform/device/AppFocus.h"

namespace holdout {
namespace {

bool& PausedState() {
    static bool paused = false;
    return paused;
}

}  // namespace

Event<bool>& AppFocus::onApplicationPause() {
    static Event<bool> event;
    return event;
}

void AppFocus::Report(bool paused) {
    if (PausedState() == paused) return;
    PausedState() = paused;
    onApplicationPause()(paused);
}

bool AppFocus::paused() { return PausedState(); }

}  // namespace holdout
