#pragma once
// What every fuzz target shares: the input as text, and a quiet log (a hostile input makes many
// messages, which would only slow the search down).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace holdout::fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The input cut at NUL bytes: the words of a command line, or a text and its extras.
inline std::vector<std::string> Parts(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\0', start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

inline void QuietLog() {
    Log::SetEchoToStderr(false);
    Log::SetRingCapacity(16);
}

}  // namespace holdout::fuzz
