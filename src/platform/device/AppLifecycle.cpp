/*
 * Keeps one process-wide background flag, false at the start, and stores a change before telling
 * listeners, so inBackground() already agrees with the event. Low-memory reports have no state to
 * compare, so each one is raised.
 */
#include "platform/device/AppLifecycle.h"

namespace holdout {
namespace {

bool& BackgroundState() {
    static bool background = false;
    return background;
}

}  // namespace

Event<bool>& AppLifecycle::onBackground() {
    static Event<bool> event;
    return event;
}

Event<>& AppLifecycle::onLowMemory() {
    static Event<> event;
    return event;
}

void AppLifecycle::ReportBackground(bool background) {
    if (BackgroundState() == background) return;
    BackgroundState() = background;
    onBackground()(background);
}

void AppLifecycle::ReportLowMemory() { onLowMemory()(); }

bool AppLifecycle::inBackground() { return BackgroundState(); }

}  // namespace holdout
