// holdout-paysandbox: the local charge server and pay center the game and its tests pay against.

#include <cstdio>
#include <string>
#include <vector>

#include "net/config/ServerConfigLoader.h"
#include "paysandbox/sandbox/PaySandbox.h"
#include "paysandbox/sandbox/SandboxLog.h"
#include "paysandbox/sandbox/SandboxOptions.h"
#include "paysandbox/sandbox/StopSignals.h"

using namespace holdout;
using namespace holdout::paysandbox;

namespace {

constexpr int kFallbackPort = 8765;

int Refuse(const std::string& why) {
    std::fprintf(stderr, "holdout-paysandbox: %s\n", why.c_str());
    return 1;
}

// The braces fill SandboxKeys by position, so this order must follow the order of its fields.
SandboxKeys KeysOf(const ServerConfig& config) {
    return {config.authKey, config.messageEncryptKey, config.isOpenMessageEncrypt, config.payCenterAppKey,
            config.payCenterAppSecret};
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the sandbox starts: a new thread inherits the signal mask of the thread that
    // creates it, and Wait below is where the main thread picks the signal up.
    StopSignals::Block();
    const SandboxOptionsResult parsed = ParseSandboxOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) return Refuse(parsed.error + "\n" + SandboxUsage());
    SandboxOptions options = *parsed.options;
    // Answered before the configuration is loaded, so help works without a usable config file.
    if (options.help) {
        std::fputs(SandboxUsage().c_str(), stdout);
        return 0;
    }

    const ServerConfigLoader loader;
    const ServerConfigResult config = loader.Load(loader.ResolvePath(options.configFile));
    if (!config.config) return Refuse(config.error);
    options.settings.keys = KeysOf(*config.config);
    // The port option wins, then the port in the pay center URL, then the fallback: with no option
    // and a URL on port 9000 the sandbox listens on 9000.
    options.settings.port = options.port.value_or(UrlPort(config.config->payCenterUrl).value_or(kFallbackPort));

    PaySandbox sandbox(options.settings);
    std::string error;
    if (!sandbox.Bind(error)) return Refuse(error);
    std::printf("listening on %s\n", sandbox.baseUrl().c_str());
    // Output to a pipe is block-buffered, so without the flush a program waiting for this line
    // would not see it yet.
    std::fflush(stdout);
    sandbox.Start();

    const int signal = StopSignals::Wait();
    SandboxLog::Line("stopping on signal " + std::to_string(signal));
    sandbox.Stop();
    SandboxLog::Line("stopped");
    return 0;
}
