/*
 * Sends each written line to stderr, then to the sinks, then into a bounded ring that Recent
 * reads. One shared state holds the ring, the sinks and the settings without a lock, so Write
 * asserts that it runs on the main thread. Colour tags are rewritten for stderr only; sinks and
 * ring get the text as written.
 */
#include "platform/core/Log.h"

#include <cassert>
#include <cstdio>
#include <map>

#include <unistd.h>

#include "platform/core/LogText.h"
#include "platform/core/MainThread.h"

namespace holdout {
namespace {

struct LogState {
    std::deque<LogLine> ring;
    std::size_t capacity = 512;
    bool echo = true;
    bool terminal = isatty(STDERR_FILENO) == 1;  // colours for a person, plain text for files
    // Ordered by id, so sinks are called in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Info: break;
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    assert(MainThread::IsCurrent() && "the log is written from the main thread only");
    LogState& state = State();
    LogLine line{level, std::string(text)};
    if (state.echo) {
        std::string shown = state.terminal ? TerminalLogText(line.text) : PlainLogText(line.text);
        std::fprintf(stderr, "%s%s\n", Prefix(level), shown.c_str());
    }
    // Sinks run before the line is moved into the ring, so a sink that calls Recent does not find
    // it there yet.
    for (auto& [id, sink] : state.sinks) sink(line);
    state.ring.push_back(std::move(line));
    while (state.ring.size() > state.capacity) state.ring.pop_front();
}

std::vector<LogLine> Log::Recent(std::size_t count) {
    const auto& ring = State().ring;
    // With 512 lines held and 20 asked for, this starts at 492.
    std::size_t first = ring.size() > count ? ring.size() - count : 0;
    return {ring.begin() + static_cast<std::ptrdiff_t>(first), ring.end()};
}

// A smaller capacity drops old lines at the next Write, not here.
void Log::SetRingCapacity(std::size_t lines) { State().capacity = lines; }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
void Log::ClearRing() { State().ring.clear(); }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextSinkId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

}  // namespace holdout
