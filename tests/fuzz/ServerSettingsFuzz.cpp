// The server settings: the input's text as the file; after a NUL, a value every environment
// override takes. No refusal may quote the secrets.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "net/config/ServerConfigLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts = holdout::fuzz::Parts(holdout::fuzz::Text(data, size));
    std::optional<std::string> override;
    if (parts.size() > 1) override = parts[1];
    holdout::ServerConfigLoader loader([&](const std::string&) { return override; });
    holdout::ServerConfigResult result = loader.LoadText(parts[0], "fuzz.json");
    if (result.config.has_value() == !result.error.empty()) std::abort();
    return 0;
}
