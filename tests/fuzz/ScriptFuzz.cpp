// The driver script parser: actions or one error naming the file and line, and a speed the clock takes.
#include <cmath>
#include <cstdlib>

#include "app/Script.h"
#include "fuzz/FuzzInput.h"
#include "platform/core/Time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    holdout::ScriptParse parse = holdout::ParseScript(holdout::fuzz::Text(data, size), "fuzz.txt");
    if (!parse.error.empty() && (!parse.actions.empty() || parse.error.rfind("fuzz.txt:", 0) != 0)) std::abort();
    for (const holdout::ScriptAction& action : parse.actions) {
        if (!std::isfinite(action.at) || action.at < 0) std::abort();
        if (action.verb != "speed") continue;
        std::optional<double> scale = holdout::ParseTimeScale(action.args.at(0));
        if (!scale) std::abort();
        holdout::Clock clock;
        clock.SetTimeScale(*scale);
        clock.Advance(1.0 / 60);
        if (!std::isfinite(clock.time())) std::abort();
    }
    return 0;
}
