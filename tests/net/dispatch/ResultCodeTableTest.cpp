// The code table against a stand-in server: the sandbox answers only the codes a real charge
// server would send for real requests, and this needs every code on every path.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "net/config/ServerSettings.h"
#include "net/gameserver/GameServerClient.h"
#include "net/gameserver/HttpRespCode.h"
#include "net/gameserver/ResponseParser.h"
#include "platform/http/HttpFixture.h"
#include "platform/http/LoopbackServer.h"

namespace holdout {
namespace {

// Each test gets its own server and client, while CallbacksFor() resets the counters so that one
// test can run many cases.
struct ResultCodeTableTest : testing::HttpFixture {
    testing::LoopbackServer server;
    // Atomic because the server's handler raises it on another thread while the test reads it.
    std::atomic<int> hits = 0;
    std::vector<int> codes;  // every callback's code

    void SetUp() override {
        HttpFixture::SetUp();
        // Answers {"code": <the "want" parameter>} on every path.
        server.routes().Post(R"(/api/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            // The request chooses its own answer: want=0 comes back as {"code":0}.
            res.set_content(R"({"code":)" + req.get_param_value("want") + "}", "application/json");
        });
        server.Start();
        ServerConfig config;
        config.payCenterUrl = server.Url("");
        config.authKey = "stand-in-key";
        // The settings have to be in place before the client component starts in the Frame()
        // below.
        ServerSettings::Use(config);
        scene->CreateObject("Net").AddComponent<GameServerClient>();
        Frame();
    }

    // Sends one record to `api` asking for `code`, with three attempts; the callbacks it caused.
    int CallbacksFor(const std::string& api, int code) {
        codes.clear();
        hits = 0;
        ResponseParser::Register<Response>(api);
        auto record = std::make_unique<HttpRequest>([this](const Response& r) { codes.push_back(r.code); });
        record->api = api;
        // Three attempts are allowed on purpose: a retry after a server code would then show up as
        // hits above 1.
        record->repeat = 3;
        record->repeatSpace = 0;
        record->AddParam("want", code);
        GameServerClient::Post(std::move(record));
        // Swallowed codes cause no callback, so the end is seen from the path being released. The
        // check on hits keeps the wait from ending before the request has reached the server.
        StepUntil([&] { return hits > 0 && GameServerClient::uniqueAPIs.empty(); });
        // Gives a late retry or callback time to be counted.
        StepFor(0.2);
        return static_cast<int>(codes.size());
    }
};

TEST_F(ResultCodeTableTest, WhichCodesReachTheCaller) {
    struct Case {
        const char* api;
        int code;
        int callbacks;
    };
    // The path matters as well as the code: WillStopServer is swallowed on "charge/mall" but
    // delivered on "game/start", and "client/report" gets no callback even for Succ.
    const Case cases[] = {
        {"charge/mall", HttpRespCode::Succ, 1},
        {"charge/mall", HttpRespCode::ServerError, 1},
        {"charge/mall", HttpRespCode::SignError, 1},
        {"charge/mall", HttpRespCode::ReLogin, 1},
        {"charge/mall", HttpRespCode::Black, 1},
        {"charge/mall", HttpRespCode::Frozen, 1},
        {"charge/mall", HttpRespCode::CommonErrorCode, 1},
        {"charge/mall", HttpRespCode::WithdrawCannotBeCancelled, 0},
        {"charge/mall", HttpRespCode::ServerStopped, 0},
        {"charge/mall", HttpRespCode::LimitLogin, 0},
        {"charge/mall", HttpRespCode::NoAccount, 0},
        {"charge/mall", HttpRespCode::WillStopServer, 0},
        {"game/start", HttpRespCode::WillStopServer, 1},
        {"charge/mall", HttpRespCode::ActivityEnd, 1},  // any other code: logged and delivered
        {"client/report", HttpRespCode::Succ, 0},
        {"client/report", HttpRespCode::ServerError, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CallbacksFor(c.api, c.code), c.callbacks) << c.api << " code " << c.code;
        EXPECT_EQ(hits, 1) << "server codes are never retried: " << c.api << " code " << c.code;
        // Cases that expect no callback leave codes empty, so there is no element to compare.
        if (!codes.empty()) {
            EXPECT_EQ(codes[0], c.code);
        }
    }
}

TEST_F(ResultCodeTableTest, ASwallowedReplyFreesItsPath) {
    EXPECT_EQ(CallbacksFor("charge/mall", HttpRespCode::NoAccount), 0);
    // If the swallowed reply had left the path busy, this post would be dropped and the count
    // would be 0.
    EXPECT_EQ(CallbacksFor("charge/mall", HttpRespCode::Succ), 1);
}

}  // namespace
}  // namespace holdout
