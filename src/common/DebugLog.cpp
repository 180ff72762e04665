/*
 * Forwards each severity to the engine's log with its text unchanged, and builds the colour-tagged
 * line that the named colour helpers send at info level.
 */
#include "common/DebugLog.h"

#include "platform/core/Log.h"

namespace holdout {

void DebugLog::Log(std::string_view text) { holdout::Log::Info(text); }
void DebugLog::LogWarning(std::string_view text) { holdout::Log::Warning(text); }
void DebugLog::LogError(std::string_view text) { holdout::Log::Error(text); }

std::string DebugLog::Wrap(std::string_view colour, std::string_view text) {
    std::string line = "<color=";
    line.append(colour).append(">").append(text).append(End);
    return line;
}

}  // namespace holdout
