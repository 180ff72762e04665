#pragma once
// A child program of the crash tests (tests/platform/store/child) run as a real process on one
// profile file, its stdout read line by line, and killed with SIGKILL when the test says.

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace holdout {

class CrashChild {
public:
    CrashChild(const std::string& program, const std::filesystem::path& profile)
        : process_({program, profile.string()}) {}
    bool running() const { return process_.running(); }

    // Waits until it has written `count` lines; false if that takes too long or it died first.
    bool WaitForLines(int count);
    // SIGKILL, then the lines it wrote before it died.
    void Kill();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void TakeLines();

    testing::ChildProcess process_;
    std::vector<std::string> lines_;  // the finished ones, as of the last wait or kill
};

// When a crash test kills its child: after it has reported `lines` steps (0: as it starts), and
// then `thenMicroseconds`, to land inside the next step. Counting steps rather than time keeps
// the moments where they are on a slow machine or under a sanitizer.
struct KillMoment {
    int lines;
    int thenMicroseconds;
};

// SQLite's verdict on the file the child was killed over ("ok" when whole).
std::string IntegrityOf(const std::filesystem::path& file);

}  // namespace holdout
