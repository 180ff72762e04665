#pragma once
// What the hand-written frame benchmarks share: a CPU clock of their own thread, so other work
// on the machine does not count, and `--name N` options.

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace holdout::bench {

// Milliseconds of CPU time this thread has used.
inline double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The whole number after `name` on the command line, or `fallback`.
inline int IntArg(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

}  // namespace holdout::bench
