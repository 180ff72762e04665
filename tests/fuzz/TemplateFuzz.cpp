// The template reader, with a component kind that asks for every kind of field the reader offers.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/core/Component.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/Template.h"

namespace holdout {
namespace {

// One member for each type of value the reader can fill; the values themselves are never checked.
struct EveryField : Component {
    bool flag = false;
    int whole = 0;
    float number = 0;
    std::string text;
    Vec2 point;
    std::vector<int> wholes;
    std::vector<float> numbers;
    std::vector<std::string> texts;
    int records = 0;
};

// Registered by a namespace-scope constant, so the kind is known before the first input is parsed.
// A template must name it as "EveryField" to reach these reads.
const ComponentRegistration<EveryField> kind("EveryField", [](EveryField& c, FieldReader& f) {
    f.Read("flag", c.flag);
    // The one required field, so that inputs also reach the path for a missing value.
    f.Require("whole", c.whole);
    f.Read("number", c.number);
    f.Read("text", c.text);
    f.Read("point", c.point);
    f.Read("wholes", c.wholes);
    f.Read("numbers", c.numbers);
    f.Read("texts", c.texts);
    // Nested records write to the same number as the outer field, which is harmless because only
    // the reading matters here.
    f.ReadRecords("records", [&c](FieldReader& r) {
        r.Read("number", c.number);
        ++c.records;
    });
});

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<holdout::DataError> errors;
    std::optional<holdout::Template> parsed =
        holdout::Template::Parse(holdout::fuzz::Text(data, size), "Fuzz", "fuzz.json", errors);
    if (parsed.has_value() == !errors.empty()) std::abort();  // refused exactly when a problem was found
    // Each error must name the file passed to Parse and say what is wrong, or its message would be
    // of no use.
    for (const holdout::DataError& e : errors)
        if (e.file != "fuzz.json" || e.problem.empty()) std::abort();
    return 0;
}
