#pragma once
// Runs the real game binary and collects what it printed.

#include <array>
#include <cstdio>
#include <string>

namespace holdout::testing {

struct ProcessResult {
    int exitCode;
    std::string output;  // stdout and stderr together
};

inline ProcessResult RunHoldout(const std::string& args, const std::string& environment = "") {
    std::string command = environment + " " + std::string(HOLDOUT_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace holdout::testing
