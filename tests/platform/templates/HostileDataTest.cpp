// Hostile data files through the one data-file reader, here by way of templates: each case was a
// crash, a wrong value read silently or an unreadable message.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Utf8Check.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/DataFile.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/TemplateLibrary.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// One member for each value type the cases below attack: a whole number, a float, a point, a list
// and a string.
struct FieldProbe : Component {
    int order = 0;
    float interval = 0;
    Vec2 offset;
    std::vector<int> frames;
    std::string label;
};

// Built during static initialisation, so the type name is registered before a test loads a file.
// The loader reads every member each time, which leaves a misspelt name such as "ordr" as the only
// kind of unknown field.
const ComponentRegistration<FieldProbe> fieldProbeKind("HostileProbe", [](FieldProbe& p, FieldReader& f) {
    f.Read("order", p.order);
    f.Read("interval", p.interval);
    f.Read("offset", p.offset);
    f.Read("frames", p.frames);
    f.Read("label", p.label);
});

// Pastes the members in as raw text, so a case can hold numbers that fit no C++ type. The probe is
// the first component, which is why the expected fields begin with components[0].
std::string Probed(const std::string& members) { return R"({"components": [{"type": "HostileProbe", )" + members + "}]}"; }

// Nested(2, "1") gives [[1]].
std::string Nested(int depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(HostileDataFiles, AreRefusedWithTheFileAndFieldNamedNeverThrownOrMisread) {
    struct Case {
        const char* fault;
        std::string json;
        const char* field;
        std::string problem;  // a part of the message
    };
    // The quoted value opens with one quote and 31 x's, 32 bytes in all. Each "é" takes two bytes,
    // so the third fills bytes 37 and 38 and a cut after 37 would keep half of it.
    const std::string ee(31, 'x');  // the cut at 37 bytes falls inside the third "é"
    // An empty field marks a problem with the document as a whole. The 60 brackets sit inside an
    // object, a list and another object, 63 levels in all, so that case passes the limit of 64 and
    // reaches the type check, while 100000 brackets do not.
    const Case cases[] = {
        {"1e400 threw out_of_range past the reader", Probed(R"("interval": 1e400)"), "", "is not valid JSON: number overflow"},
        {"a float beyond float's range became infinity", Probed(R"("interval": 1e39)"), "components[0].interval",
         "must be a number from -3.4e38 to 3.4e38, not 1e+39"},
        {"an int wrapped (4294967297 read 1)", Probed(R"("order": 4294967297)"), "components[0].order",
         "must be a whole number from -2147483648 to 2147483647"},
        {"a huge unsigned wrapped", Probed(R"("order": 18446744073709551615)"), "components[0].order", "must be a whole number from"},
        {"a list element wrapped", Probed(R"("frames": [1, 9223372036854775808])"), "components[0].frames",
         "must be a list of whole numbers from"},
        {"a point coordinate became infinity", Probed(R"("offset": [0, -1e39])"), "components[0].offset", "must be [x, y] from"},
        {"deep nesting overflowed the stack", Probed(R"("label": )" + Nested(100000, "1")), "", "more than 64 deep (line 1)"},
        {"a deep wrong-typed value overflowed the stack in its message", Probed(R"("order": )" + Nested(60, "1")),
         "components[0].order", "must be a whole number, not [[[["},
        {"a message cut inside a character", Probed(R"("order": ")" + ee + "\u00e9\u00e9\u00e9\u00e9\u00e9\""),
         "components[0].order", "must be a whole number, not \"" + ee},
        {"a member nobody reads", Probed(R"("ordr": 1)"), "components[0].ordr", "unknown field"},
    };
    testing::TempFolder folder;
    Log::SetEchoToStderr(false);
    for (const Case& c : cases) {
        // A new library for each case, because every case reuses the name Hostile.
        TemplateLibrary library;
        std::string file = folder.Write("Hostile.json", c.json);
        std::vector<DataError> errors = library.LoadFile(file);
        // Exactly one error: a follow-up complaint about the same value would fail too. The assert
        // also guards the uses of errors[0] below.
        ASSERT_EQ(errors.size(), 1u) << c.fault;
        EXPECT_EQ(errors[0].file, file) << c.fault;
        EXPECT_EQ(errors[0].field, c.field) << c.fault;
        EXPECT_NE(errors[0].problem.find(c.problem), std::string::npos) << c.fault << ": " << errors[0].Describe();
        // Checks the whole message, since a value cut in mid-character would make the text
        // invalid.
        EXPECT_TRUE(IsValidUtf8(errors[0].Describe())) << c.fault;
        EXPECT_EQ(library.Find("Hostile"), nullptr) << c.fault;
    }
    Log::SetEchoToStderr(true);
}

TEST(HostileDataFiles, AFileBeyondTheSizeLimitIsNotRead) {
    testing::TempFolder folder;
    // The tag alone fills the limit and the JSON around it adds 11 bytes, giving 1048587. The text
    // is valid JSON, so size is the only reason to refuse it.
    std::string file = folder.Write("Big.json", R"({"tag": ")" + std::string(kMaxDataFileBytes, 'x') + R"("})");
    std::vector<DataError> errors;
    EXPECT_FALSE(ReadDataFile(file, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Describe(), file + ": is larger than 1048576 bytes, the most a data file may hold");
}

TEST(HostileDataFiles, NumbersAtTheEdgeOfTheirTypeStillRead) {
    std::vector<DataError> errors;
    // The int values are the exact limits of a 32-bit int, and 3.4e38 lies just under the largest
    // float, about 3.4028e38.
    auto document = ParseDataObject(R"({"order": -2147483648, "interval": 3.4e38, "frames": [2147483647]})", "Edge.json", errors);
    ASSERT_TRUE(document);
    FieldReader fields(*document, "Edge.json", "", errors);
    int order = 0;
    float interval = 0;
    std::vector<int> frames;
    EXPECT_TRUE(fields.Read("order", order) && fields.Read("interval", interval) && fields.Read("frames", frames));
    // Written as a subtraction because 2147483648 does not fit in an int, while both operands here
    // do.
    EXPECT_EQ(order, -2147483647 - 1);
    EXPECT_FLOAT_EQ(interval, 3.4e38f);
    EXPECT_EQ(frames, std::vector<int>{2147483647});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace holdout
