/*
 * Turns the argument list into a LaunchOptions, or into the text of the first thing wrong with it.
 * A static table maps each flag to whether it takes a value and to a function that checks and
 * stores that value. The parse loop looks up each argument, takes the next one as its value where
 * needed, and stops at the first error. Rules that join several flags wait until all have been
 * read, so the order on the command line does not matter to them.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <type_traits>

namespace holdout {
namespace {

// A whole number that fits T, or a finite decimal: from_chars also reads "nan" and "inf".
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: for "12ab" reading stops at 'a', ptr differs from end,
    // and it is refused. Empty text, a leading space or plus sign, and a number too large for T
    // fail too, as does "-1" for an unsigned T.
    if (ec != std::errc{} || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    // Written only on success, so a refused text leaves the caller's value, such as the default
    // dt, as it was.
    out = value;
    return true;
}

// Below the largest long long, about 9.2e18, so a frame count made from seconds / dt can be cast
// to one without overflow.
constexpr double kMostFrames = 1e18;

struct Flag {
    bool takesValue;
    std::function<std::string(LaunchOptions&, const std::string&)> apply;  // returns an error or ""
};

// Zero is refused as well as negatives. The callers have stored the value by then, but the error
// ends the parse.
std::string Positive(const char* flag, double value) {
    return value > 0 ? "" : std::string(flag) + " must be greater than 0";
}

// Built on the first call and the same map from then on, which lets the parser compare an iterator
// from one call with end() from another.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags{
        {"--headless", {false, [](LaunchOptions& o, const std::string&) { o.headless = true; return std::string(); }}},
        {"--print-profile", {false, [](LaunchOptions& o, const std::string&) { o.printProfile = true; return std::string(); }}},
        {"--help", {false, [](LaunchOptions& o, const std::string&) { o.help = true; return std::string(); }}},
        {"--profile", {true, [](LaunchOptions& o, const std::string& v) { o.profilePath = v; return std::string(); }}},
        {"--scene", {true, [](LaunchOptions& o, const std::string& v) { o.scene = v; return std::string(); }}},
        {"--set", {true, [](LaunchOptions& o, const std::string& v) {
             // Only the '=' is looked for here; the key and value are judged when the assignment
             // is applied to the open profile. Repeated flags add up in order, where most others
             // keep the last value given.
             if (v.find('=') == std::string::npos) return "--set takes KEY=VALUE, got '" + v + "'";
             o.assignments.push_back(v);
             return std::string();
         }}},
        {"--seed", {true, [](LaunchOptions& o, const std::string& v) {
             unsigned seed = 0;
             if (!ParseNumber(v, seed)) return "--seed takes a whole number, got '" + v + "'";
             o.seed = seed;
             return std::string();
         }}},
        {"--dt", {true, [](LaunchOptions& o, const std::string& v) {
             if (!ParseNumber(v, o.dt)) return "--dt takes seconds, got '" + v + "'";
             return Positive("--dt", o.dt);
         }}},
        {"--seconds", {true, [](LaunchOptions& o, const std::string& v) {
             double s = 0;
             if (!ParseNumber(v, s)) return "--seconds takes seconds, got '" + v + "'";
             o.seconds = s;
             return Positive("--seconds", s);
         }}},
        {"--frames", {true, [](LaunchOptions& o, const std::string& v) {
             long long n = 0;
             if (!ParseNumber(v, n)) return "--frames takes a whole number, got '" + v + "'";
             o.frames = n;
             return Positive("--frames", static_cast<double>(n));
         }}},
        {"--size", {true, [](LaunchOptions& o, const std::string& v) {
             std::size_t x = v.find('x');
             int w = 0, h = 0;
             // The split is at the first 'x': "1280x720" gives 1280 and 720, while "1x2x3" fails
             // because "2x3" is not a number. The range tests come last, so they see only parsed
             // values.
             if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 320 ||
                 h < 240 || w > 7680 || h > 4320)
                 return "--size takes WIDTHxHEIGHT in pixels (320x240 to 7680x4320), got '" + v + "'";
             o.width = w;
             o.height = h;
             return std::string();
         }}},
        {"--script", {true, [](LaunchOptions& o, const std::string& v) { o.scriptPath = v; return std::string(); }}},
        {"--dump", {true, [](LaunchOptions& o, const std::string& v) { o.dumpPath = v; return std::string(); }}},
        {"--dump-at-save", {true, [](LaunchOptions& o, const std::string& v) { o.saveDumpPrefix = v; return std::string(); }}},
        {"--screenshot", {true, [](LaunchOptions& o, const std::string& v) { o.screenshotPath = v; return std::string(); }}},
        {"--config", {true, [](LaunchOptions& o, const std::string& v) { o.configPath = v; return std::string(); }}},
        {"--ads", {true, [](LaunchOptions& o, const std::string& v) {
             if (v != "none" && v != "simulated") return "--ads takes 'none' or 'simulated', got '" + v + "'";
             o.ads = v;
             return std::string();
         }}},
        {"--paced", {false, [](LaunchOptions& o, const std::string&) {
             o.paced = true;
             return std::string();
         }}},
        {"--fast-forward", {true, [](LaunchOptions& o, const std::string& v) {
             double s = 0;
             // Zero is allowed, unlike for --seconds: the scene then starts before the window
             // opens, but no frame is stepped.
             if (!ParseNumber(v, s) || s < 0) return "--fast-forward takes seconds, got '" + v + "'";
             o.fastForward = s;
             return std::string();
         }}},
        {"--renderer", {true, [](LaunchOptions& o, const std::string& v) {
             // Checks the spelling only; whether such a driver exists is not known here.
             if (v.empty() || v.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos)
                 return "--renderer takes an SDL render driver name (software, opengl, opengles2), got '" + v + "'";
             o.renderDriver = v;
             return std::string();
         }}},
        {"--webview", {true, [](LaunchOptions& o, const std::string& v) {
             if (v != "auto" && v != "none") return "--webview takes 'auto' or 'none', got '" + v + "'";
             o.webview = v;
             return std::string();
         }}},
        {"--ready-fd", {true, [](LaunchOptions& o, const std::string& v) {
             int fd = -1;
             if (!ParseNumber(v, fd) || fd < 0) return "--ready-fd takes an open file descriptor number, got '" + v + "'";
             o.readyFd = fd;
             return std::string();
         }}},
    };
    return flags;
}

// Reads the finished options, with dt already known to be above zero, so the division below is
// sound. Printing the profile starts no game, so it needs just its file and skips the run rules.
std::string CheckCombination(const LaunchOptions& o) {
    if (o.printProfile) return o.profilePath ? "" : "--print-profile needs --profile FILE";
    // Without a window nothing else sets the length of the run: the frame budget reads seconds
    // whenever frames is empty.
    if (o.headless && !o.seconds && !o.frames) return "--headless needs --seconds S or --frames N";
    if (o.seconds && o.frames) return "give --seconds or --frames, not both";
    // The frame count of a headless run is seconds / dt; it must fit a frame counter.
    if (o.seconds && *o.seconds / o.dt > kMostFrames) return "--seconds over --dt makes more frames than a run can count";
    if (o.screenshotPath && o.headless) return "--screenshot needs a window; leave out --headless";
    if (o.paced && !o.headless) return "--paced is for --headless runs; a window keeps to the clock anyway";
    if (o.fastForward && o.headless) return "--fast-forward is for runs in a window; a headless run never waits";
    // The window gets what is left: 20 seconds with 5 fast-forwarded leaves 15. This test ensures
    // that seconds is set for that subtraction and that the rest is above zero. Since --frames
    // excludes --seconds, it cannot go with fast-forward either.
    if (o.fastForward && !(o.seconds && *o.fastForward < *o.seconds)) return "--fast-forward needs --seconds longer than it";
    if (o.renderDriver && o.headless) return "--renderer is for the window; leave out --headless";
    return "";
}

}  // namespace

// Expects the arguments without the program's name, as the first is looked up like the rest. On an
// error the options hold whatever was read before it, so check error first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto it = Flags().find(args[i]);
        if (it == Flags().end()) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        std::string value;
        if (it->second.takesValue) {
            if (i + 1 >= args.size()) {
                result.error = args[i] + " needs a value";
                return result;
            }
            // Steps past the value, so the loop does not look it up as a flag.
            value = args[++i];
        }
        result.error = it->second.apply(result.options, value);
        if (!result.error.empty()) return result;
    }
    // A request for help stands whatever else was given, so a clash between flags does not hide
    // it; a bad flag or value still does.
    if (!result.options.help) result.error = CheckCombination(result.options);
    return result;
}

const char* UsageText() {
    return "usage: holdout [--profile FILE] [--config FILE] [--scene NAME|INDEX] [--set KEY=VALUE]...\n"
           "               [--seed N] [--ads none|simulated] [--webview auto|none] [--size WxH] [--seconds S [--screenshot FILE]]\n"
           "               [--fast-forward S [--dt SECONDS]] [--script FILE] [--ready-fd FD]\n"
           "               [--renderer software|opengl|opengles2]   (or SDL_RENDER_DRIVER in the environment)\n"
           "       holdout --headless [--profile FILE] [--scene NAME|INDEX] [--set KEY=VALUE]... [--seed N] [--ads none|simulated]\n"
           "               [--webview auto|none] [--size WxH] [--dt SECONDS] [--paced] (--seconds S | --frames N)\n"
           "               [--script FILE] [--dump FILE] [--dump-at-save PREFIX] [--ready-fd FD]\n"
           "       holdout --profile FILE --print-profile\n";
}

}  // namespace holdout
