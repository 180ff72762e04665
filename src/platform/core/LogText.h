#pragma once
// A log line's rich-text colour tags ("<color=yellow>", "<color=#8D6DFFFF>", "</color>") in
// the two forms a stream can show: terminal colours for a terminal, nothing for a file or a
// pipe. Other text, and anything that only looks like a tag, is kept as it is.

#include <string>
#include <string_view>

namespace holdout {

std::string PlainLogText(std::string_view line);
// ANSI colour codes; the colour in force before a tag comes back at its closing tag.
std::string TerminalLogText(std::string_view line);

}  // namespace holdout
