/*
 * Checks how marked-up text is split into coloured, sized runs and how such runs are placed in a
 * box. The tests feed ParseRichText a default colour and size and look at the runs that come back,
 * then hand runs built by hand to LayoutText with the headless metrics. No frame or window is
 * involved, so the expected numbers follow from the text, the box and the metrics alone.
 */
#include <gtest/gtest.h>

#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace holdout {
namespace {

std::string Texts(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) out += "[" + r.text + "]";
    return out;
}

TEST(RichText, TagsSplitRunsAndUnknownOrBrokenTagsStayAsText) {
    struct Case {
        const char* input;
        const char* runs;
    };
    const Case cases[] = {
        {"<color=#00FFDFFF>Failed</color>", "[Failed]"},
        {"a <color=red>b <size=40>c</size></color> d", "[a ][b ][c][ d]"},
        {"<b>bold</b>", "[<b>bold</b>]"},
        {"x</color>y", "[x</color>y]"},
        {"<color=#zzz>q</color>", "[<color=#zzz>q</color>]"},
        {"<size=40>open", "[open]"},
        {"1 < 2 > 0", "[1 < 2 > 0]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(ParseRichText(c.input, Color::White(), 20)), c.runs) << c.input;
}

TEST(RichText, ColoursAndSizesNestAndRestore) {
    auto runs = ParseRichText("<color=#00C4FDFF>req <size=150%>big</size></color><color=purple>p</color>end",
                              Color::White(), 20);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, Color::Rgb(0, 196, 253));
    // 150% of the size 20 passed in.
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_EQ(runs[1].color, runs[0].color);
    EXPECT_EQ(runs[2].color, Color::Rgb(128, 0, 128));
    EXPECT_EQ(runs[3].color, Color::White());
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_EQ(StripRichText("<color=yellow>Warn</color>: <size=10>x</size>"), "Warn: x");
}

TEST(TextLayout, WrapsBetweenWordsAndAligns) {
    HeadlessRenderer metrics;  // 10 pixels per character at size 20
    std::vector<TextRun> runs{{"aaaa bbbb cc", Color::White(), 20}};
    Rect box{{0, 0}, {100, 100}};
    // Nine characters are 90 wide and fit in 100, twelve would be 120, so the line breaks before
    // "cc". Right alignment starts the lines at 100 - 90 = 10 and 100 - 20 = 80. Y grows upwards,
    // and each line is 24 high, hence 100 and then 76.
    auto placed = LayoutText(runs, box, {TextAlign::UpperRight, true, 1, 1, ""}, metrics);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].text, "aaaa bbbb");
    EXPECT_FLOAT_EQ(placed[0].topLeft.x, 10);
    EXPECT_FLOAT_EQ(placed[0].topLeft.y, 100);
    EXPECT_EQ(placed[1].text, "cc");
    EXPECT_FLOAT_EQ(placed[1].topLeft.x, 80);
    EXPECT_FLOAT_EQ(placed[1].topLeft.y, 76);

    auto single = LayoutText(runs, box, {TextAlign::MiddleCenter, false, 1, 1, ""}, metrics);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_FLOAT_EQ(single[0].topLeft.x, -10);  // too wide without wrapping: centred, overflowing
    // One 24-high line centred on 50 has its top at 62.
    EXPECT_FLOAT_EQ(single[0].topLeft.y, 62);

    auto lines = LayoutText({{"a\nb", Color::White(), 20}}, box, {TextAlign::LowerLeft, true, 1, 1, ""}, metrics);
    ASSERT_EQ(lines.size(), 2u);
    // Two lines stand 48 high on the bottom edge, so the second starts at 24.
    EXPECT_FLOAT_EQ(lines[1].topLeft.y, 24);
}

}  // namespace
}  // namespace holdout
