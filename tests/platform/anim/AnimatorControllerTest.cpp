/*
 * Checks how animation controllers are read, first from JSON text and then from files on disk.
 * Parse either returns a controller or returns null and fills a list of errors, each with a file,
 * a field path and a problem. The library builds on this: it turns a plain name into a file in its
 * folder and hands back the controller together with the errors. The texts are written inline or
 * into a temporary folder, so no shipped animation is needed.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

TEST(AnimatorControllerFile, ProblemsNameTheFileAndTheField) {
    // field must match exactly, while problem needs only to occur somewhere in the message, so a
    // message may say more than the table does.
    struct Case {
        const char* json;
        const char* field;
        const char* problem;
    };
    // Break one rule per text: the loop demands exactly one error, so a new case with two mistakes
    // in it would fail even if both were reported well.
    const Case cases[] = {
        {R"({})", "states", "needs at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name", "another state has this name"},
        {R"({"states": [{"name": "A"}], "start": "B"})", "start", "no state named 'B'"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "colour", "keys": []}]}]})", "states[0].tracks[0].property",
         "must be localPosition, anchoredPosition, scale, alpha or active"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 2}]}]}]})",
         "states[0].tracks[0].keys[0].value", "must be [x, y]"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]}]})",
         "states[0].tracks[0].keys[0].value", "must be true or false"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "keys": [{"time": 1, "value": 1}, {"time": 0.5, "value": 0}]}]}]})",
         "states[0].tracks[0].keys[1].time", "keys must be in time order"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": "bounce"}]}]}]})",
         "states[0].tracks[0].keys[0].ease", "must be linear, inBack, outBack or inOutBack"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "alpha"}]}]})", "states[0].tracks[0].keys", "needs at least one key"},
        {R"({"states": [{"name": "A", "length": 0.5, "events": [{"time": 1, "name": "E"}]}]})", "states[0].length",
         "is shorter than the clip's last key or event"},
        {R"({"states": [{"name": "A", "loop": true}]})", "states[0].loop", "a looping clip needs a length above 0"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "In"}]})", "transitions[0].to",
         "no state named 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "transitions[0]",
         "needs exactly one of trigger, bool or atEnd"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "trigger": "In", "atEnd": true}]})",
         "transitions[0]", "needs exactly one of trigger, bool or atEnd"},
        {R"({"states": [{"name": "A", "speed": 2}]})", "states[0].speed", "unknown field"},
    };
    for (const Case& c : cases) {
        std::vector<DataError> errors;
        EXPECT_EQ(AnimatorController::Parse(c.json, "Bad.json", errors), nullptr) << c.json;
        // The count is asserted before errors[0] is read. A failure here ends the test, and the
        // cases after it are not tried.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_EQ(errors[0].file, "Bad.json");
        EXPECT_EQ(errors[0].field, c.field) << c.json;
        EXPECT_NE(errors[0].problem.find(c.problem), std::string::npos) << errors[0].Describe();
    }
}

TEST(AnimatorControllerFile, LengthDefaultsToTheLastKeyOrEvent) {
    std::vector<DataError> errors;
    auto c = AnimatorController::Parse(R"({"states": [{"name": "A",
        "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]}],
        "events": [{"time": 0.7, "name": "Done"}, {"time": 0.2, "name": "Half"}]}]})",
                                       "A.json", errors);
    ASSERT_NE(c, nullptr);
    // The last key is at 0.4 and the last event at 0.7, so the length is 0.7. The events are
    // listed out of order and come back sorted, with Half at 0.2 first; keys out of order are
    // refused instead, as the table above shows.
    EXPECT_FLOAT_EQ(c->states()[0].length, 0.7f);
    EXPECT_EQ(c->states()[0].events[0].name, "Half");
}

TEST(AnimatorControllerLibraryFiles, LoadsOnceAndRefusesNamesOutsideItsFolder) {
    Log::SetEchoToStderr(false);
    testing::TempFolder folder;
    folder.Write("anim/Button.json", R"({"states": [{"name": "Off"}]})");
    // A valid controller that does exist, one level above the library's folder. Its refusal can
    // then come only from the name, not from a missing or broken file.
    folder.Write("secret.json", R"({"states": [{"name": "Off"}]})");
    AnimatorControllerLibrary library(folder.path() + "/anim");
    auto first = library.Get("Button");
    ASSERT_TRUE(first.controller);
    // The same pointer shows that the second request was answered from what was already loaded.
    EXPECT_EQ(library.Get("Button").controller, first.controller);
    EXPECT_EQ(library.Get("../secret").controller, nullptr);
    EXPECT_EQ(library.Get("../secret").errors.at(0).problem, "is not a plain animation name");
    EXPECT_EQ(library.Get("Missing").errors.at(0).problem, "cannot be read");
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace holdout
