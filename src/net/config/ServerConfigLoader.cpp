/*
 * Builds a ServerConfig in stages: settings text, environment overrides, then validation. The
 * kFields table drives both the file reader and the overrides, so the two accept the same names.
 * Load and LoadText meet in FromText, where the first stage to return a message ends the work and
 * the result carries that message instead of a configuration.
 */
#include "net/config/ServerConfigLoader.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/config/LoopbackUrl.h"
#include "platform/core/Log.h"
#include "platform/crypto/Aes.h"
#include "platform/templates/DataFile.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

using Member = std::variant<std::string ServerConfig::*, bool ServerConfig::*>;

// Ties a JSON member name to the ServerConfig member it fills. The variant's type decides whether
// the value is read as text or as a switch.
struct Field {
    const char* name;
    Member member;
};

// A new ServerConfig field needs a row here; without one, its name in the settings file counts as
// unknown and it has no environment override.
constexpr Field kFields[] = {
    {"payCenterUrl", &ServerConfig::payCenterUrl},
    {"payCenterAppKey", &ServerConfig::payCenterAppKey},
    {"payCenterAppSecret", &ServerConfig::payCenterAppSecret},
    {"isOpenMessageEncrypt", &ServerConfig::isOpenMessageEncrypt},
    {"messageEncryptKey", &ServerConfig::messageEncryptKey},
    {"authKey", &ServerConfig::authKey},
    {"buildCode", &ServerConfig::buildCode},
    {"isPayCenter", &ServerConfig::isPayCenter},
    {"serverEmail", &ServerConfig::serverEmail},
};

// Takes a copy so it can fold the case in place: "TRUE" and "Yes" both give true. Other words give
// nullopt, which lets the caller tell a bad value from false.
std::optional<bool> ParseBool(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "1" || text == "yes") return true;
    if (text == "false" || text == "0" || text == "no") return false;
    return std::nullopt;
}

// "" or the first problem of the file; no problem quotes a value, as the file holds the secrets.
std::string ReadSettings(const std::optional<std::string>& text, const std::string& file, std::vector<DataError>& errors,
                         ServerConfig& config) {
    // Without text the parse is skipped, and the errors already gathered while reading the file
    // decide the outcome.
    if (std::shared_ptr<const nlohmann::json> document = text ? ParseDataObject(*text, file, errors, false) : nullptr) {
        FieldReader fields(*document, file, "", errors);
        // Set before the first Read, so that problems found by the reads below do not quote
        // values.
        fields.HideValues();
        for (const Field& field : kFields)
            std::visit([&](auto member) { fields.Read(field.name, config.*member); }, field.member);
        // Has to follow the loop, since a member counts as unknown only once every known one has
        // been read.
        fields.RejectUnread();
    }
    // Only the first problem is reported, even if several were collected.
    return errors.empty() ? "" : "settings file " + errors.front().Describe();
}

}  // namespace

EnvLookup ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        // Copies the text at once, because the buffer getenv points to may change when the
        // environment is modified later.
        return std::string(value);
    };
}

// Puts an underscore before each capital and upper-cases every letter, so "payCenterUrl" becomes
// "HOLDOUT_PAY_CENTER_URL". A run of capitals would be split letter by letter.
std::string ServerConfigLoader::EnvironmentName(const std::string& field) {
    std::string name = "HOLDOUT_";
    for (char c : field) {
        if (std::isupper(static_cast<unsigned char>(c))) name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string ServerConfigLoader::ResolvePath(const std::optional<std::string>& configFlag) const {
    if (configFlag) return *configFlag;
    // An empty HOLDOUT_CONFIG counts as unset and falls through to the default file, whereas a
    // given flag is used as it is.
    if (auto fromEnv = env_("HOLDOUT_CONFIG"); fromEnv && !fromEnv->empty()) return *fromEnv;
    return std::string(HOLDOUT_ASSET_DIR) + "/config/server.json";
}

std::string ServerConfigLoader::ApplyEnvironment(ServerConfig& config) const {
    for (const Field& field : kFields) {
        std::string variable = EnvironmentName(field.name);
        std::optional<std::string> value = env_(variable);
        // An unset variable leaves the value from the settings file in place.
        if (!value) continue;
        if (auto text = std::get_if<std::string ServerConfig::*>(&field.member)) {
            // get_if returns a pointer to the stored member pointer, so one star unwraps it and
            // ".*" applies it to config.
            config.**text = *value;
        } else if (auto flag = ParseBool(*value)) {
            config.*std::get<bool ServerConfig::*>(field.member) = *flag;
        } else {
            // Names the variable but not its content. Overrides applied before this point do not
            // matter, because FromText drops the whole config on an error.
            return variable + " must be true or false";
        }
    }
    return "";
}

ServerConfigResult ServerConfigLoader::Load(const std::string& path) const {
    std::vector<DataError> errors;
    std::optional<std::string> text = ReadDataFile(path, errors);
    return FromText(text, path, errors);
}

ServerConfigResult ServerConfigLoader::LoadText(const std::string& text, const std::string& file) const {
    std::vector<DataError> errors;
    return FromText(text, file, errors);
}

ServerConfigResult ServerConfigLoader::FromText(const std::optional<std::string>& text, const std::string& file,
                                                std::vector<DataError>& errors) const {
    ServerConfig config;
    std::string error = ReadSettings(text, file, errors, config);
    // Overrides run only after a clean file read, and validation comes last so that it judges the
    // values that will really be used.
    if (error.empty()) error = ApplyEnvironment(config);
    if (error.empty()) error = Validate(config);
    if (!error.empty()) return {std::nullopt, "server configuration refused: " + error};
    while (!config.payCenterUrl.empty() && config.payCenterUrl.back() == '/') config.payCenterUrl.pop_back();
    // A wrong length only warns, because Validate demands no more of this secret than that it is
    // not empty.
    if (!IsAesKeyLength(config.payCenterAppSecret.size()))
        Log::Warning("payCenterAppSecret is not 16, 24 or 32 bytes: the pay center's helper scripts will not decrypt");
    return {std::move(config), ""};
}

std::string ServerConfigLoader::Validate(const ServerConfig& config) {
    // The length is checked even when isOpenMessageEncrypt is off, and it counts bytes, so a
    // non-ASCII character takes up more than one.
    if (!IsAesKeyLength(config.messageEncryptKey.size()))
        return "messageEncryptKey must be 16, 24 or 32 bytes of UTF-8, not " + std::to_string(config.messageEncryptKey.size());
    if (!IsSafeBaseUrl(config.payCenterUrl))
        return "payCenterUrl \"" + config.payCenterUrl + "\" must use https, or http to a loopback host (127.0.0.1, localhost, [::1])";
    if (config.authKey.empty()) return "authKey is empty: game-server signatures would prove nothing";
    if (config.payCenterAppSecret.empty()) return "payCenterAppSecret is empty: pay-center signatures would prove nothing";
    return "";
}

}  // namespace holdout
