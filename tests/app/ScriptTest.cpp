/*
 * Checks how script text becomes a list of timed actions, or one error naming the file and line.
 * ParseScript works on text in memory, with the file name passed in just for its messages, and
 * LoadScript reads from a path. In the cases here a failed parse hands back no actions.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace holdout {
namespace {

TEST(Script, ParsesEveryVerbWithTimesAndComments) {
    ScriptParse p = ParseScript(
        "# a bot\n"
        "0.5 click btn_Start\n"
        "\n"
        "1 drag TowerButton1 Slot3\n"
        "30g speed 2\n"
        "2 type if_Card 4111 1111 1111 1111\n"
        "3 key back\n"
        "4 dump out.json\n"
        "5 page document.getElementById('Pay').click();\n",
        "bot.txt");
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.actions.size(), 7u);
    EXPECT_EQ(p.actions[0].line, 2);
    EXPECT_DOUBLE_EQ(p.actions[0].at, 0.5);
    EXPECT_EQ(p.actions[1].args, (std::vector<std::string>{"TowerButton1", "Slot3"}));
    EXPECT_TRUE(p.actions[2].gameTime);
    EXPECT_DOUBLE_EQ(p.actions[2].at, 30);
    // Text after the field name stays one argument with its spaces, where drag splits its two
    // names.
    EXPECT_EQ(p.actions[3].args, (std::vector<std::string>{"if_Card", "4111 1111 1111 1111"}));
    EXPECT_EQ(p.actions[6].args, (std::vector<std::string>{"document.getElementById('Pay').click();"}));
}

TEST(Script, BadLinesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 click a\nsoon click b\n", "s.txt:2: expected a time in seconds, got 'soon'"},
        {"1 jump a\n", "s.txt:1: unknown verb 'jump'"},
        {"1\n", "s.txt:1: missing verb"},
        {"1 click\n", "s.txt:1: click takes 1 argument, got 0"},
        {"1 drag a\n", "s.txt:1: drag takes 2 arguments, got 1"},
        {"1 quit now\n", "s.txt:1: quit takes 0 arguments, got 1"},
        {"1 key home\n", "s.txt:1: key takes 'back', got 'home'"},
        {"1 speed fast\n", "s.txt:1: speed takes a time scale, got 'fast'"},
        {"1 type field\n", "s.txt:1: type needs NAME TEXT"},
        {"1 page\n", "s.txt:1: page needs a script"},
        {"-1 click a\n", "s.txt:1: expected a time in seconds, got '-1'"},
    };
    for (const Case& c : cases) {
        ScriptParse p = ParseScript(c.text, "s.txt");
        EXPECT_EQ(p.error, c.error) << c.text;
        EXPECT_TRUE(p.actions.empty());
    }
}

TEST(Script, MissingFileIsAnError) {
    EXPECT_EQ(LoadScript("/nonexistent/script.txt").error, "cannot read script '/nonexistent/script.txt'");
}

}  // namespace
}  // namespace holdout
