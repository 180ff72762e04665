#pragma once
// The command line of holdout-paysandbox:
//   holdout-paysandbox [--config FILE] [--host 127.0.0.1] [--port N] [--timestamp-window SECONDS]
//                      [--card-step STEP] [--misbehave PATH=KIND[:MS]]...
// Keys come from the game's own settings (the file, then HOLDOUT_* variables); without --port
// the sandbox takes the port of the configured payCenterUrl, so the game finds it there.

#include <optional>
#include <string>
#include <vector>

#include "paysandbox/sandbox/SandboxSettings.h"

namespace holdout::paysandbox {

struct SandboxOptions {
    std::optional<std::string> configFile;
    std::optional<int> port;
    SandboxSettings settings;  // everything but the keys and a port from the settings
    bool help = false;
};

struct SandboxOptionsResult {
    std::optional<SandboxOptions> options;
    std::string error;
};

SandboxOptionsResult ParseSandboxOptions(const std::vector<std::string>& args);
std::string SandboxUsage();

// The explicit port of "http://host:port/...", else the scheme's port (80 or 443).
std::optional<int> UrlPort(const std::string& url);

}  // namespace holdout::paysandbox
