// How the screen tests meet the machine: a real X display (Xvfb when there is none), SDL's
// software renderer (the same pixels on every
// machine, and no GL driver that unloads itself at exit), the dummy sound driver, and the leak
// checker told to ignore the process-wide state that the desktop's libraries keep until exit
// (SDL's D-Bus connection, the fontconfig cache, the X client). SDL loads the X libraries at run
// time; holding one reference to its video part keeps them loaded to the end, so that the checker
// can still name them. Allocations of the game's code are still reported.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/XvfbRelaunch.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libX11.so\n";
}

namespace {

// Runs before main: the arguments come from the process itself.
std::vector<std::string> OwnArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (std::size_t start = 0, end; start < all.size(); start = end + 1) {
        end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        args.push_back(all.substr(start, end - start));
    }
    return args;
}

// Listing the tests (at build time) needs no display.
const bool kOnADisplay = [] {
    std::vector<std::string> args = OwnArguments();
    for (const std::string& a : args)
        if (a.starts_with("--gtest_list_tests")) return false;
    holdout::testing::RelaunchUnderXvfbWithoutDisplay(args);
    return true;
}();

struct TestDisplay : ::testing::Environment {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "x11", 1);  // never a silent off-screen stand-in
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
};

const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new TestDisplay);

}  // namespace
