#pragma once
// What the command line asked for. Parsing never exits; it reports what was wrong.

#include <optional>
#include <string>
#include <vector>

namespace holdout {

struct LaunchOptions {
    bool headless = false;
    bool printProfile = false;
    bool help = false;
    std::optional<std::string> profilePath;  // default: the user's data folder
    std::optional<std::string> scene;        // name or build index; default "GameMenu"
    std::vector<std::string> assignments;    // --set KEY=VALUE, in order
    std::optional<unsigned> seed;
    double dt = 1.0 / 60;
    bool paced = false;  // headless frames keep to the wall clock (runs that wait on servers)
    // A window run's first seconds go by as a headless run's do, undrawn, before the window opens.
    std::optional<double> fastForward;
    int width = 1280, height = 720;  // --size: the window, or the screen of a headless run
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<std::string> scriptPath;
    std::optional<std::string> dumpPath;
    std::optional<std::string> saveDumpPrefix;  // a dump at each save of the level in play
    std::optional<std::string> screenshotPath;
    std::optional<std::string> configPath;
    std::string ads = "none";  // "simulated" makes rewarded ads available for development
    std::optional<std::string> renderDriver;  // SDL's render driver for the window; default: the fastest here
    std::string webview = "auto";  // "none": payment pages go to the browser, with the commit panel
    std::optional<int> readyFd;  // told "ready" once the first frame is shown (start-up benchmarks)
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace holdout
