#pragma once
// Reads the server configuration: a JSON settings file whose members are ServerConfig's field
// names, then environment overrides HOLDOUT_<FIELD_IN_UPPER_SNAKE> (HOLDOUT_AUTH_KEY, ...), then
// checks it. A member the configuration does not have is refused, so a misspelt switch does not
// quietly keep its default. A refusal names the field and the source but never shows a secret's value.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/config/ServerConfig.h"
#include "platform/templates/DataError.h"

namespace holdout {

// Looks up an environment variable; the real environment unless a caller supplies its own.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvLookup ProcessEnvironment();

struct ServerConfigResult {
    std::optional<ServerConfig> config;
    std::string error;  // why the configuration was refused; empty on success
};

class ServerConfigLoader {
public:
    explicit ServerConfigLoader(EnvLookup env = ProcessEnvironment()) : env_(std::move(env)) {}

    // The file named by --config, else by HOLDOUT_CONFIG, else the checked-in development file.
    std::string ResolvePath(const std::optional<std::string>& configFlag) const;
    ServerConfigResult Load(const std::string& path) const;
    // As Load, for settings already read: `file` names them in messages.
    ServerConfigResult LoadText(const std::string& text, const std::string& file) const;

    // "" when the configuration may be used, otherwise the reason.
    static std::string Validate(const ServerConfig& config);
    // "authKey" -> "HOLDOUT_AUTH_KEY".
    static std::string EnvironmentName(const std::string& field);

private:
    ServerConfigResult FromText(const std::optional<std::string>& text, const std::string& file,
                                std::vector<DataError>& errors) const;
    std::string ApplyEnvironment(ServerConfig& config) const;

    EnvLookup env_;
};

}  // namespace holdout
