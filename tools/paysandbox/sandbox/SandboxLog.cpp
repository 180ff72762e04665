/*
 * Writes prefixed lines to stderr and to an optional sink, with one mutex guarding both the
 * settings and the output.
 */
#include "paysandbox/sandbox/SandboxLog.h"

#include <cstdio>

namespace holdout::paysandbox {
namespace {

struct LogState {
    SandboxLog::Sink sink;
    bool echo = true;
};

// Built on first use, so a line can be logged even during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::mutex& SandboxLog::Mutex() {
    static std::mutex mutex;
    return mutex;
}

void SandboxLog::Line(std::string_view text) {
    std::lock_guard lock(Mutex());
    std::string line = "[paysandbox] " + std::string(text);
    if (State().echo) std::fprintf(stderr, "%s\n", line.c_str());
    // The sink runs under the mutex, so it must not call SandboxLog itself.
    if (State().sink) State().sink(line);
}

void SandboxLog::SetSink(Sink sink) {
    std::lock_guard lock(Mutex());
    State().sink = std::move(sink);
}

void SandboxLog::SetEchoToStderr(bool echo) {
    std::lock_guard lock(Mutex());
    State().echo = echo;
}

}  // namespace holdout::paysandbox
