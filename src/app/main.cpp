/*
 * Sorts the command line into four outcomes: help, a usage error with exit code 2, a printed
 * profile, or the game.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    holdout::ParseResult parsed = holdout::ParseCommandLine(args);
    // Help is tested first, so it wins over a parse error.
    if (parsed.options.help) {
        std::fputs(holdout::UsageText(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "holdout: %s\n%s", parsed.error.c_str(), holdout::UsageText());
        return 2;
    }
    if (parsed.options.printProfile) return holdout::PrintProfile(parsed.options);
    return holdout::RunGame(parsed.options);
}
