#pragma once
// Runs the real game binary and collects what it printed.

#include <string>

#include "support/ChildProcess.h"

namespace holdout::testing {

struct ProcessResult {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// `args` and `environment` ("NAME=value ...") as a shell reads them.
inline ProcessResult RunHoldout(const std::string& args, const std::string& environment = "") {
    std::string command = environment + " " + std::string(HOLDOUT_BINARY) + " " + args;
    ChildOptions merged;
    merged.mergeStderr = true;
    ChildProcess::Result run = ChildProcess::Run(ChildProcess::Shell(command), merged);
    return {run.exitCode, run.out};
}

}  // namespace holdout::testing
