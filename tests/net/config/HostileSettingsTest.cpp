// Hostile server settings: refused with the file and field named, never a value quoted (the file
// holds secrets), never thrown past the loader.
#include <gtest/gtest.h>

#include <string>

#include "net/config/ServerConfigLoader.h"

namespace holdout {
namespace {

TEST(HostileSettings, AreRefusedWithoutQuotingWhatTheFileHolds) {
    struct Case {
        const char* fault;
        std::string json;
        const char* error;  // a part of the refusal
    };
    // The 60 brackets stay under the limit of 64, so that case gets past the depth check and is
    // refused for its type, while 100000 brackets stop at the depth check. The last text holds 2
    // << 20 = 2097152 characters, twice the allowed 1048576 bytes.
    const Case cases[] = {
        {"1e400 threw out_of_range", R"({"authKey": "s3cret-1", "buildCode": 1e400})", "server.json: is not valid JSON: a number is too large"},
        {"deep nesting", R"({"authKey": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "server.json: nests lists and objects more than 64 deep"},
        {"a wrong-typed value deep enough to overflow its message", R"({"authKey": )" + std::string(60, '[') + "\"s3cret-1\"" +
                                                                           std::string(60, ']') + "}",
         "server.json: authKey: must be a text"},
        {"a misspelt switch", R"({"isPayCentre": "s3cret-1"})", "server.json: isPayCentre: unknown field"},
        {"a file of many megabytes", R"({"authKey": ")" + std::string(2 << 20, 's') + "\"}", "more than the 1048576 bytes"},
    };
    // The lookup finds no variable, so the outcome rests on the given text alone.
    ServerConfigLoader loader([](const std::string&) { return std::nullopt; });
    for (const Case& c : cases) {
        ServerConfigResult result = loader.LoadText(c.json, "server.json");
        EXPECT_FALSE(result.config) << c.fault;
        // The error is searched for a part, so the refusal may say more around it.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.fault << ": " << result.error;
        // "s3cret" and "1e400" are pieces of the inputs; finding either in the message would mean
        // that it quotes a value.
        EXPECT_EQ(result.error.find("s3cret"), std::string::npos) << c.fault << ": " << result.error;
        EXPECT_EQ(result.error.find("1e400"), std::string::npos) << c.fault << ": " << result.error;
    }
}

}  // namespace
}  // namespace holdout
