// The command line: the input's NUL-separated words as arguments.
#include <cmath>
#include <cstdlib>

#include "app/LaunchOptions.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    holdout::ParseResult result = holdout::ParseCommandLine(holdout::fuzz::Parts(holdout::fuzz::Text(data, size)));
    if (!result.error.empty()) return 0;
    const holdout::LaunchOptions& o = result.options;
    // Accepted options must hold a finite step above zero, and a run length in seconds or frames,
    // when given, must be above zero too. Refused command lines have already returned.
    if (!std::isfinite(o.dt) || o.dt <= 0) std::abort();
    if (o.seconds && (!std::isfinite(*o.seconds) || *o.seconds <= 0)) std::abort();
    if (o.frames && *o.frames <= 0) std::abort();
    return 0;
}
