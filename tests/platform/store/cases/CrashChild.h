#pragma once
// A child program of the crash tests (tests/platform/store/child) run as a real process on one
// profile file, its stdout read line by line on a pipe, and killed with SIGKILL when the test says.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace holdout {

class CrashChild {
public:
    CrashChild(const std::string& program, const std::filesystem::path& profile);
    CrashChild(const CrashChild&) = delete;
    CrashChild& operator=(const CrashChild&) = delete;
    ~CrashChild();
    bool running() const { return pid_ > 0; }

    // Reads its lines until it has written `count`; false if that takes too long or it died.
    bool WaitForLines(int count);
    // SIGKILL, then the lines it wrote before it died.
    void Kill();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    bool ReadSome();

    pid_t pid_ = -1;
    int out_ = -1;
    std::string partial_;  // a line not finished yet
    std::vector<std::string> lines_;
};

// SQLite's verdict on the file the child was killed over ("ok" when whole).
std::string IntegrityOf(const std::filesystem::path& file);

}  // namespace holdout
