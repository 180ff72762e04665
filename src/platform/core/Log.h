#pragma once
// The engine's log: every line goes to stderr and to an in-memory ring that dumps include.
// Lines keep their rich-text colour tags as text in the ring; on stderr they show as terminal
// colours when it is a terminal and are left out otherwise.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // The newest `count` lines, oldest first.
    static std::vector<LogLine> Recent(std::size_t count);
    static void SetRingCapacity(std::size_t lines);
    static void SetEchoToStderr(bool echo);

    // Extra listeners (tests, the on-screen console). Returns an id for RemoveSink.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void ClearRing();
};

}  // namespace holdout
