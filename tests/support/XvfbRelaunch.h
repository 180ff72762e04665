#pragma once
// Screen tests and benchmarks need an X display. Without one, the program starts itself again
// under xvfb-run (a private virtual display of 1280 x 720) and never returns; with one, or when
// it already is the relaunched copy, it returns at once.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace holdout::testing {

inline void RelaunchUnderXvfbWithoutDisplay(const std::vector<std::string>& args) {
    const char* display = std::getenv("DISPLAY");
    if ((display && *display) || std::getenv("HOLDOUT_UNDER_XVFB")) return;
    setenv("HOLDOUT_UNDER_XVFB", "1", 1);
    std::vector<std::string> all{"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("xvfb-run", argv.data());
    std::perror("xvfb-run");
    std::exit(1);
}

}  // namespace holdout::testing
