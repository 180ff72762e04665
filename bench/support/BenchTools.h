#pragma once
// What the hand-written frame benchmarks share: a CPU clock of their own thread, so other work
// on the machine does not count, `--name N` options, and runs in a process of their own.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <type_traits>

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

// `run()` in a child process, its result handed back through a pipe: each configuration of a
// table starts from a fresh heap, so the memory an earlier one freed does not scatter its objects.
template <class Result, class Run>
Result InFreshProcess(Run run) {
    static_assert(std::is_trivially_copyable_v<Result>);
    int fds[2];
    if (pipe(fds) != 0) return run();
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return run();
    }
    if (child == 0) {
        close(fds[0]);
        const Result result = run();
        const bool sent = write(fds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    Result result{};
    const bool got = read(fds[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a benchmark run failed in its own process\n");
        std::exit(1);
    }
    return result;
}

}  // namespace holdout::bench
