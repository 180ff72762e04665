/*
 * Checks how server settings are put together and refused. Tests write a settings file into a
 * temporary folder, fill a map that plays the environment, and load through a loader that looks
 * variables up in that map. A result holds either a config or an error text, and the refusal tests
 * look in that text for the file or field at fault and for secrets that must not be there. The
 * last test covers the rule for payment addresses on its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "net/config/LoopbackUrl.h"
#include "net/config/ServerConfigLoader.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

struct ConfigFiles : ::testing::Test {
    std::map<std::string, std::string> env;
    testing::TempFolder folder;
    // Built from folder, which must stay declared above it, since members are initialized in the
    // order of declaration.
    std::string path = (folder / "server.json").string();

    // The lookup reads env at the time of the call, so a test can change the map between loads. A
    // variable that is not set gives nullopt, which is different from one set to an empty text.
    // The loader holds this fixture's pointer and must not outlive it.
    ServerConfigLoader Loader() {
        return ServerConfigLoader([this](const std::string& name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before a load follows. Writing again replaces the old content.
    void Write(const std::string& text) { std::ofstream(path) << text; }
};

// Loads without error as it stands, so the tests can break one value at a time and know which one
// caused the refusal.
const char* kValid = R"({"payCenterUrl": "https://pay.example.com/", "payCenterAppKey": "app",
    "payCenterAppSecret": "0123456789abcdef0123456789abcdef", "isOpenMessageEncrypt": true,
    "messageEncryptKey": "0123456789abcdef", "authKey": "auth-secret", "buildCode": "b7",
    "isPayCenter": false, "serverEmail": "help@example.com"})";

TEST_F(ConfigFiles, ReadsEveryFieldAndLetsTheEnvironmentOverride) {
    Write(kValid);
    env["HOLDOUT_AUTH_KEY"] = "from-env";
    // Variables arrive as text, so "false" must become a boolean and replace the file's true. The
    // plain http address passes because its host is loopback.
    env["HOLDOUT_IS_OPEN_MESSAGE_ENCRYPT"] = "false";
    env["HOLDOUT_PAY_CENTER_URL"] = "http://127.0.0.1:9000";
    ServerConfigResult result = Loader().Load(path);
    ASSERT_TRUE(result.config) << result.error;
    const ServerConfig& c = *result.config;
    EXPECT_EQ(c.authKey, "from-env");
    EXPECT_FALSE(c.isOpenMessageEncrypt);
    EXPECT_EQ(c.payCenterUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(c.payCenterAppKey, "app");
    EXPECT_EQ(c.buildCode, "b7");
    EXPECT_EQ(c.serverEmail, "help@example.com");
    EXPECT_FALSE(c.isPayCenter);
}

TEST_F(ConfigFiles, RefusesBadValuesWithAMessageThatNamesTheFieldButNoSecret) {
    struct Case { const char* variable; const char* value; const char* mentions; };
    // The third address only begins like a loopback address; its host is a longer name. An empty
    // HOLDOUT_AUTH_KEY counts as set, so it replaces the file's good key and is refused. A switch
    // that cannot be read is reported by its variable, the others by their field.
    for (auto c : {Case{"HOLDOUT_MESSAGE_ENCRYPT_KEY", "short-key", "messageEncryptKey"},
                   Case{"HOLDOUT_PAY_CENTER_URL", "http://pay.example.com", "payCenterUrl"},
                   Case{"HOLDOUT_PAY_CENTER_URL", "http://127.0.0.1.example.com", "payCenterUrl"},
                   Case{"HOLDOUT_PAY_CENTER_URL", "ftp://127.0.0.1", "payCenterUrl"},
                   Case{"HOLDOUT_AUTH_KEY", "", "authKey"},
                   Case{"HOLDOUT_IS_PAY_CENTER", "maybe", "HOLDOUT_IS_PAY_CENTER"}}) {
        Write(kValid);
        // The whole map is replaced, so the bad value of the round before is gone.
        env = {{c.variable, c.value}};
        ServerConfigResult result = Loader().Load(path);
        EXPECT_FALSE(result.config) << c.variable << "=" << c.value;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find("short-key"), std::string::npos) << "a secret never reaches a message";
    }
}

TEST_F(ConfigFiles, RefusesUnreadableMistypedOrMisspeltFilesNamingFileAndField) {
    struct Case { const char* text; const char* says; };
    // The cases go from text that does not parse, through a wrong top-level type, to wrong field
    // types and an unknown name. Names are matched by case: isPaycenter is not isPayCenter.
    for (auto c : {Case{"{ not json", ": is not valid JSON: parse error at line 1"},
                   Case{"[]", ": must hold one JSON object"},
                   Case{R"({"isPayCenter": "yes"})", ": isPayCenter: must be true or false"},
                   Case{R"({"authKey": 17})", ": authKey: must be a text"},
                   Case{R"({"isPaycenter": true})", ": isPaycenter: unknown field"}}) {
        Write(c.text);
        std::string error = Loader().Load(path).error;
        EXPECT_NE(error.find("settings file " + path + c.says), std::string::npos) << error;
    }
    EXPECT_NE(Loader().Load(path + ".missing").error.find(path + ".missing: cannot be read"), std::string::npos);
}

TEST_F(ConfigFiles, ABrokenFileNeverQuotesWhatItHolds) {
    // The text ends inside the secret, so parsing fails right where quoting the input would reveal
    // it.
    Write(R"({"authKey": "half-a-secret)");
    std::string error = Loader().Load(path).error;
    EXPECT_NE(error.find("is not valid JSON"), std::string::npos) << error;
    EXPECT_EQ(error.find("half-a-secret"), std::string::npos) << error;
    // This time the JSON is valid and the type is wrong, so the refusal comes from the field check
    // instead of the parser.
    Write(R"({"authKey": ["half-a-secret"]})");
    EXPECT_EQ(Loader().Load(path).error.find("half-a-secret"), std::string::npos);
}

TEST_F(ConfigFiles, PathComesFromTheFlagThenTheEnvironmentThenTheCheckedInDefaults) {
    env["HOLDOUT_CONFIG"] = "/from/env.json";
    EXPECT_EQ(Loader().ResolvePath(std::string("/from/flag.json")), "/from/flag.json");
    EXPECT_EQ(Loader().ResolvePath(std::nullopt), "/from/env.json");
    // With neither a flag nor a variable left, the path falls back to the defaults, and the load
    // below sees the file's own values without overrides.
    env.clear();
    std::string defaults = Loader().ResolvePath(std::nullopt);
    ServerConfigResult result = Loader().Load(defaults);
    ASSERT_TRUE(result.config) << result.error;
    EXPECT_TRUE(IsLoopbackHost(UrlHost(result.config->payCenterUrl))) << "the checked-in defaults point at the sandbox";
}

TEST(LoopbackUrl, AcceptsHttpsOrLoopbackHttpOnly) {
    struct Case { const char* url; bool safe; };
    for (auto c : {Case{"https://pay.example.com", true}, Case{"HTTPS://pay.example.com/x", true},
                   Case{"http://127.0.0.1:8765", true}, Case{"http://127.1.2.3/api", true},
                   Case{"http://localhost:80", true}, Case{"http://[::1]:8080", true},
                   Case{"http://user@127.0.0.1:1", true}, Case{"http://10.0.0.2", false},
                   Case{"http://127.0.0.1.evil.example", false}, Case{"http://127.0.0.1@evil.example", false},
                   Case{"http://localhost.evil.example", false}, Case{"http://", false},
                   Case{"127.0.0.1:8765", false}, Case{"", false}})
        EXPECT_EQ(IsSafeBaseUrl(c.url), c.safe) << c.url;
}

}  // namespace
}  // namespace holdout
