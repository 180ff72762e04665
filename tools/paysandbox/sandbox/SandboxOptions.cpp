/*
 * Turns command-line arguments into SandboxOptions through a table that maps each option name to a
 * function reading its value. ParseSandboxOptions walks the arguments and stops at the first
 * error, returning its text in place of the options. UrlPort separately extracts a port from a
 * URL, with the same strict number check as the options.
 */
#include "paysandbox/sandbox/SandboxOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "net/config/LoopbackUrl.h"
#include "paysandbox/sandbox/LaunchStepSwitch.h"

namespace holdout::paysandbox {
namespace {

// Takes the text only if all of it is a number within `least` and `most`, both included; "", "80a"
// and an overflowing number give nothing.
std::optional<int> Integer(const std::string& text, int least, int most) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
    return value;
}

// One option's value; "" when it was taken, else why it was refused.
using OptionReader = std::function<std::string(SandboxOptions&, const std::string&)>;

const std::map<std::string, OptionReader>& Readers() {
    static const std::map<std::string, OptionReader> readers{
        {"--config", [](SandboxOptions& o, const std::string& v) { o.configFile = v; return std::string(); }},
        {"--host", [](SandboxOptions& o, const std::string& v) { o.settings.host = v; return std::string(); }},
        {"--port",
         [](SandboxOptions& o, const std::string& v) {
             // 0 is a valid value here, so "no port given" has to remain an empty optional.
             o.port = Integer(v, 0, 65535);
             return o.port ? "" : std::string("--port needs a number from 0 to 65535");
         }},
        {"--timestamp-window",
         [](SandboxOptions& o, const std::string& v) {
             auto seconds = Integer(v, 0, 1 << 30);
             if (seconds) o.settings.timestampWindowSeconds = *seconds;
             return seconds ? "" : std::string("--timestamp-window needs a number of seconds");
         }},
        {"--card-step",
         [](SandboxOptions& o, const std::string& v) {
             // Stored before it is checked, which does no harm: a refusal makes
             // ParseSandboxOptions drop all the options.
             o.settings.cardStep = v;
             return LaunchStepSwitch::IsKnown(v)
                        ? ""
                        : std::string("--card-step is webview, browser, complete or wait_form");
         }},
        {"--misbehave",
         [](SandboxOptions& o, const std::string& v) {
             // Splits at the first '=': "/api=delay:500" gives the path "/api" and the fault text
             // "delay:500". An empty path is refused.
             const auto equals = v.find('=');
             auto fault = equals == std::string::npos ? std::nullopt : ParseFault(v.substr(equals + 1));
             if (!fault || equals == 0) return std::string("--misbehave needs PATH=KIND[:MS]");
             // Repeated uses add up, whereas the other options keep their last value.
             o.settings.faults.emplace_back(v.substr(0, equals), *fault);
             return std::string();
         }},
    };
    return readers;
}

}  // namespace

SandboxOptionsResult ParseSandboxOptions(const std::vector<std::string>& args) {
    SandboxOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            // Parsing goes on after the help flag, so a later bad argument still yields an error.
            options.help = true;
            continue;
        }
        auto reader = Readers().find(args[i]);
        if (reader == Readers().end()) return {std::nullopt, "unknown option " + args[i]};
        if (i + 1 >= args.size()) return {std::nullopt, args[i] + " needs a value"};
        // The next argument is taken as the value whatever it looks like, even if it starts with
        // "--"; the increment keeps it from being read as an option.
        if (std::string error = reader->second(options, args[++i]); !error.empty()) return {std::nullopt, error};
    }
    return {options, ""};
}

std::string SandboxUsage() {
    return "usage: holdout-paysandbox [--config FILE] [--host 127.0.0.1] [--port N] [--timestamp-window SECONDS]\n"
           "                          [--card-step webview|browser|complete|wait_form]\n"
           "                          [--misbehave PATH=delay:MS|http500|malformed_json|empty_body|drop]...\n"
           "--port 0 picks a free port; without --port the port of payCenterUrl is used.\n";
}

std::optional<int> UrlPort(const std::string& url) {
    const std::string_view host = UrlHost(url);
    if (host.empty()) return std::nullopt;
    // The search starts behind "://", so that a host that also occurs in the scheme, such as
    // "http", is not found there.
    const std::size_t hostEnd = url.find(host, url.find("://") + 3) + host.size();
    if (hostEnd < url.size() && url[hostEnd] == ':') {
        const std::size_t end = url.find_first_of("/?#", hostEnd);
        return Integer(url.substr(hostEnd + 1, end == std::string::npos ? std::string::npos : end - hostEnd - 1), 1,
                       65535);
    }
    return url.rfind("https://", 0) == 0 ? 443 : 80;
}

}  // namespace holdout::paysandbox
