#pragma once
// A running engine (the server clock reads its real time) and known development settings; every
// log line written meanwhile is kept, so tests can check that no secret reached the log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/config/ServerSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace holdout {

struct NetFixture : ::testing::Test {
    static constexpr const char* kAuthKey = "test-auth-key";
    static constexpr const char* kEncryptKey = "0123456789abcdef";
    static constexpr const char* kAppSecret = "paycenter-secret-0123456789abcde";

    Engine engine;
    std::vector<std::string> logLines;
    int sink = 0;

    void SetUp() override {
        ServerConfig config;
        config.payCenterUrl = "http://127.0.0.1:8765";
        config.payCenterAppKey = "app-key";
        config.payCenterAppSecret = kAppSecret;
        config.messageEncryptKey = kEncryptKey;
        config.authKey = kAuthKey;
        config.isOpenMessageEncrypt = true;
        ServerSettings::Use(config);
        ServerSettings::SetUserId(12345);
        sink = Log::AddSink([this](const LogLine& line) { logLines.push_back(line.text); });
    }
    void TearDown() override {
        Log::RemoveSink(sink);
        for (const std::string& line : logLines)
            for (const char* secret : {kAuthKey, kEncryptKey, kAppSecret})
                EXPECT_EQ(line.find(secret), std::string::npos) << "a secret reached the log: " << line;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace holdout
