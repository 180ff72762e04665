/*
 * Starts the sandbox from a settings file, learns its address from the first line it prints, and
 * then points the engine's clients at that address with matching keys. Tests steer the sandbox
 * through its admin paths with Misbehave() and AdminState(), and count what reached it by reading
 * its stderr in RequestsSeen(). Tear-down stops the engine first and the sandbox second, so that
 * both texts are complete when they are scanned. A derived fixture that overrides SetUp() or
 * TearDown() has to call these versions too.
 */
#pragma once
// The real payment sandbox as a child process on a free loopback port, and an engine with an
// HTTP client and both dispatchers configured with the same keys. Every line the sandbox printed
// and the engine logged is kept; a test ends by checking that no secret reached any of them.

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "net/common/ServerTimeTool.h"
#include "net/common/WaittingUI.h"
#include "net/config/ServerSettings.h"
#include "net/gameserver/GameServerClient.h"
#include "net/paycenter/PayCenterClient.h"
#include "platform/core/Log.h"
#include "platform/http/HttpFixture.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace holdout::testing {

struct SandboxFixture : HttpFixture {
    // These values serve twice, as settings and as the texts ExpectNoSecretIn() looks for. They
    // have to stay distinctive, since a key that also occurs in ordinary log text would fail the
    // scan.
    static constexpr const char* kAuthKey = "sandbox-test-auth-key-7f3a";
    static constexpr const char* kEncryptKey = "test-message-k16";
    static constexpr const char* kAppSecret = "test-app-secret-0123456789abcdef";
    static constexpr const char* kCardNumber = "4111111111111111";
    static constexpr const char* kCvc = "4829";

    TempFolder dir;
    std::string configPath;
    std::unique_ptr<ChildProcess> sandbox;
    std::string baseUrl;  // "http://127.0.0.1:PORT"
    std::vector<std::string> logLines;
    int sink = 0;

    void SetUp() override {
        HttpFixture::SetUp();
        // Added before the clients exist, so the lines they log while starting are kept too.
        sink = Log::AddSink([this](const LogLine& line) { logLines.push_back(line.text); });
        configPath = (dir / "server.json").string();
        // The sandbox needs its keys before its port is known, so the file first holds a
        // placeholder address. It stays there until a test writes the file again; the engine gets
        // the real address through ServerSettings below.
        WriteConfig(Config("http://127.0.0.1:1"));
        // Port 0 asks the system for a free port, so parallel runs do not collide.
        sandbox = std::make_unique<ChildProcess>(
            std::vector<std::string>{HOLDOUT_PAYSANDBOX_PROGRAM, "--config", configPath, "--port", "0"});
        // An empty string comes back after 10 seconds without a line, or earlier if the program
        // closes both streams. The assertion then fails and shows what it wrote to stderr.
        std::string first = sandbox->FirstLine(10);
        ASSERT_TRUE(first.starts_with("listening on http://")) << "sandbox said: " << first << sandbox->err();
        baseUrl = first.substr(std::string("listening on ").size());
        ServerSettings::Use(Config(baseUrl));
        ServerSettings::SetUserId(4242);
        ServerTimeTool::Set(static_cast<double>(std::time(nullptr)));
        GameObject& net = scene->CreateObject("Net");
        net.AddComponent<WaittingUI>();
        net.AddComponent<GameServerClient>();
        net.AddComponent<PayCenterClient>();
        Frame();  // the clients start and take their base addresses
    }

    void TearDown() override {
        // The engine goes down while the sink is still attached, so its closing lines are scanned
        // as well.
        HttpFixture::TearDown();
        Log::RemoveSink(sink);
        // Terminate() also joins the reader threads; out() and err() below would otherwise miss
        // text still in the pipes.
        sandbox->Terminate();
        ExpectNoSecretIn(logLines, "the game's log");
        ExpectNoSecretIn(Lines(sandbox->out() + sandbox->err()), "the sandbox's output");
    }

    // Both sides take their settings from here, and only the address varies, so the keys cannot
    // drift apart.
    ServerConfig Config(const std::string& url) const {
        ServerConfig c;
        c.payCenterUrl = url;
        c.payCenterAppKey = "holdout-test-app";
        c.payCenterAppSecret = kAppSecret;
        c.isOpenMessageEncrypt = true;
        c.messageEncryptKey = kEncryptKey;
        c.authKey = kAuthKey;
        c.buildCode = "holdout-test";
        c.isPayCenter = true;
        c.serverEmail = "support@holdout.invalid";
        return c;
    }
    void WriteConfig(const ServerConfig& c) const {
        nlohmann::json j = {{"payCenterUrl", c.payCenterUrl},
                            {"payCenterAppKey", c.payCenterAppKey},
                            {"payCenterAppSecret", c.payCenterAppSecret},
                            {"isOpenMessageEncrypt", c.isOpenMessageEncrypt},
                            {"messageEncryptKey", c.messageEncryptKey},
                            {"authKey", c.authKey},
                            {"buildCode", c.buildCode},
                            {"isPayCenter", c.isPayCenter},
                            {"serverEmail", c.serverEmail}};
        // The temporary stream is closed at the end of this statement, so a program started next
        // reads the whole file.
        std::ofstream(configPath) << j.dump(2);
    }

    // Switches a misbehaviour on for one request path ("/api/charge/mall"); count 0: every request.
    void Misbehave(const std::string& path, const std::string& kind, int delayMs = 0, int count = 0) {
        nlohmann::json body = {{"path", path}, {"kind", kind}, {"delay_ms", delayMs}, {"count", count}};
        httplib::Client admin(baseUrl);
        auto res = admin.Post("/admin/fault", body.dump(), "application/json");
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(res && res->status == 200) << "admin refused " << kind << " on " << path;
    }
    nlohmann::json AdminState() {
        httplib::Client admin(baseUrl);
        auto res = admin.Get("/admin/state");
        // Without an answer the result is a null JSON value.
        return res ? nlohmann::json::parse(res->body) : nlohmann::json();
    }
    // How many requests for `path` the sandbox has logged so far.
    int RequestsSeen(const std::string& method, const std::string& path) {
        // Counts from the start of the sandbox, not from the last call. The " -> " right after the
        // path keeps a longer path with the same beginning from matching.
        int n = 0;
        for (const std::string& line : Lines(sandbox->err()))
            if (line.find(method + " " + path + " -> ") != std::string::npos) ++n;
        return n;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        // Keeps a last line without a newline: "a\nb" gives "a" and "b", and "a\n" gives just "a".
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }
    // Secrets as text anywhere; card number and CVC as whole numbers, not as digits of a port.
    static void ExpectNoSecretIn(const std::vector<std::string>& lines, const std::string& where) {
        // The digits on either side decide: " 4829," matches, while 48291 or 14829 does not, so a
        // port or a longer number that merely contains the CVC raises no alarm.
        static const std::regex cardData(std::string("(^|[^0-9])(") + kCardNumber + "|" + kCvc +
                                         ")([^0-9]|$)");
        for (const std::string& line : lines) {
            for (const char* secret : {kAuthKey, kEncryptKey, kAppSecret})
                EXPECT_EQ(line.find(secret), std::string::npos)
                    << "a secret reached " << where << ": " << line;
            EXPECT_FALSE(std::regex_search(line, cardData)) << "card data reached " << where << ": " << line;
        }
    }
};

}  // namespace holdout::testing
