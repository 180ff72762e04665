#include <gtest/gtest.h>

#include "platform/core/LogText.h"

namespace holdout {
namespace {

struct Case {
    const char* line;
    const char* plain;
    const char* terminal;
};

// How a stream shows the log's colour tags: none in a file, terminal colours on a terminal.
TEST(LogText, TagsBecomeTerminalColoursOrNothingAndOtherTextStays) {
    const Case cases[] = {
        {"no tags", "no tags", "no tags"},
        {"<color=yellow>warn</color>", "warn", "\x1b[33mwarn\x1b[0m"},
        {"a <color=#8D6DFFFF>reply</color> b", "a reply b", "a \x1b[38;2;141;109;255mreply\x1b[0m b"},
        {"<color=#00C4FD>x</color>", "x", "\x1b[38;2;0;196;253mx\x1b[0m"},
        // The outer colour comes back after an inner tag closes.
        {"<color=red>a<color=blue>b</color>c</color>", "abc", "\x1b[31ma\x1b[34mb\x1b[0m\x1b[31mc\x1b[0m"},
        // An unclosed tag does not leak into the next line.
        {"<color=green>open", "open", "\x1b[32mopen\x1b[0m"},
        // What only looks like a tag is text.
        {"<color=nonsense>a</color> 1 < 2 <b>", "<color=nonsense>a</color> 1 < 2 <b>", "<color=nonsense>a</color> 1 < 2 <b>"},
        {"<color=#12345>a", "<color=#12345>a", "<color=#12345>a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainLogText(c.line), c.plain) << c.line;
        EXPECT_EQ(TerminalLogText(c.line), c.terminal) << c.line;
    }
}

}  // namespace
}  // namespace holdout
