/*
 * Posts signed requests through the game-side client to the sandbox and checks both what the
 * caller's callback receives and how many requests the sandbox logged. Record() registers a parser
 * for a path and builds a request whose callback appends to the shared replies list;
 * AwaitReplies() then steps the engine until enough callbacks have come. The list grows through a
 * test, so the counts passed to AwaitReplies() are running totals unless the test clears it.
 * Faults have to be switched on before the post they are meant for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/dispatch/SandboxFixture.h"
#include "net/gameserver/HttpRespCode.h"
#include "net/gameserver/ResponseParser.h"

namespace holdout {
namespace {

struct Reply {
    int code;
    std::string error;
};

struct GameServerClientTest : testing::SandboxFixture {
    std::vector<Reply> replies;  // every callback, in arrival order

    // A record for `api` whose callback lands in `replies`.
    std::unique_ptr<HttpRequest> Record(const std::string& api) {
        // Without a registered parser the reply ends as SerializeFail, as
        // PathWithoutParserGives100000 shows, so this comes before the record is handed out.
        ResponseParser::Register<Response>(api);
        auto record = std::make_unique<HttpRequest>([this](const Response& r) {
            replies.push_back({r.code, r.error});
        });
        record->api = api;
        return record;
    }
    // The path is the same on each call, which the test of two posts in one frame depends on.
    std::unique_ptr<HttpRequest> ChargeCreate() {
        auto record = Record("charge/create/paypal");
        record->AddParam("name", std::string("paypal"));
        record->AddParam("charge_id", 7);
        return record;
    }
    // Waits until `count` callbacks came, then a little longer to see that no more follow.
    void AwaitReplies(std::size_t count, double seconds = 10) {
        // The wait uses >= so that a surplus callback does not stall it; the exact comparison
        // after the extra 0.3 seconds then reports it. Two callbacks where one is expected pass
        // here and fail there.
        EXPECT_TRUE(StepUntil([&] { return replies.size() >= count; }, seconds))
            << replies.size() << " replies";
        StepFor(0.3);
        EXPECT_EQ(replies.size(), count);
    }
};

TEST_F(GameServerClientTest, SignedFormPostReachesTheCallerWithCodeZero) {
    GameServerClient::Post(ChargeCreate());
    AwaitReplies(1);
    EXPECT_EQ(replies[0].code, HttpRespCode::Succ) << replies[0].error;
}

TEST_F(GameServerClientTest, TwoPostsForOnePathInOneFrameSendOnce) {
    GameServerClient::Post(ChargeCreate());
    GameServerClient::Post(ChargeCreate());
    AwaitReplies(1);
    // One reply alone could also mean that two requests went out and one answer was lost, so the
    // sandbox's own count is checked as well.
    EXPECT_EQ(RequestsSeen("POST", "/api/charge/create/paypal"), 1);
    GameServerClient::Post(ChargeCreate());  // the path is free again
    AwaitReplies(2);
    EXPECT_EQ(RequestsSeen("POST", "/api/charge/create/paypal"), 2);
}

TEST_F(GameServerClientTest, TimedOutRetriesCallBackOnceAtTheEnd) {
    // The 3000 ms delay outlasts the one second timeout, so the client gives up on each attempt
    // before its answer comes. No count is given, so the fault holds for the retries too.
    Misbehave("/api/charge/mall", "delay", 3000);
    auto record = Record("charge/mall");
    record->timeout = 1;
    // repeat is the total number of attempts, not the number of extra ones: 3 here means three
    // requests at the sandbox, checked at the end.
    record->repeat = 3;
    record->repeatSpace = 0.1f;
    record->CallOnceWhenError = true;
    GameServerClient::Post(std::move(record));
    AwaitReplies(1, 15);
    EXPECT_TRUE(replies[0].code == HttpRespCode::TimedOut ||
                replies[0].code == HttpRespCode::ConnectionTimedOut)
        << replies[0].code;
    // The sandbox logs each request once its delay is over.
    EXPECT_TRUE(StepUntil([&] { return RequestsSeen("POST", "/api/charge/mall") == 3; }, 5));
}

TEST_F(GameServerClientTest, WithoutCallOnceWhenErrorEveryFailedAttemptCallsBack) {
    Misbehave("/api/charge/mall", "drop");
    auto record = Record("charge/mall");
    // Two attempts, both dropped, give two callbacks because CallOnceWhenError is left unset.
    record->repeat = 2;
    record->repeatSpace = 0;
    GameServerClient::Post(std::move(record));
    AwaitReplies(2);
    EXPECT_EQ(replies[0].code, HttpRespCode::Error);
    EXPECT_EQ(replies[1].code, HttpRespCode::Error);
}

TEST_F(GameServerClientTest, BrokenRepliesBecomeClientCodes) {
    struct Case {
        const char* fault;
        int code;
        std::string errorHas;
    };
    for (const Case& c :
         {Case{"empty_body", HttpRespCode::UnZipFail, "[charge/mall]: error=解压 http text 失败"},
          Case{"malformed_json", HttpRespCode::SerializeFail, ""},
          Case{"http500", HttpRespCode::HttpClientError, "[charge/mall]: error=HTTP/1.1 500"}}) {
        // Cleared so that the count of 1 and replies[0] belong to this case alone.
        replies.clear();
        // The fault is limited to one request, so it is used up by this case and does not leak
        // into the next.
        Misbehave("/api/charge/mall", c.fault, 0, 1);
        GameServerClient::Post(Record("charge/mall"));
        AwaitReplies(1);
        EXPECT_EQ(replies[0].code, c.code) << c.fault;
        EXPECT_NE(replies[0].error.find(c.errorHas), std::string::npos)
            << c.fault << ": " << replies[0].error;
    }
}

TEST_F(GameServerClientTest, PathWithoutParserGives100000) {
    // Built by hand because Record() would register a parser for the path.
    auto record = std::make_unique<HttpRequest>([this](const Response& r) {
        replies.push_back({r.code, r.error});
    });
    record->api = "charge/recommend/channel";
    GameServerClient::Post(std::move(record));
    AwaitReplies(1);
    EXPECT_EQ(replies[0].code, HttpRespCode::SerializeFail);
    EXPECT_NE(replies[0].error.find("]: error=未注册解析器"), std::string::npos) << replies[0].error;
}

TEST_F(GameServerClientTest, ZippedEncryptedAndGetFormsAllArriveSigned) {
    auto zipped = ChargeCreate();
    zipped->UseGZipCompress();
    GameServerClient::Post(std::move(zipped));
    // Each request waits for the one before it. "charge/mall" is posted twice below, and a second
    // post while the first is still out would be dropped.
    AwaitReplies(1);
    auto sealed = Record("charge/mall");
    sealed->UseEncrypt();
    GameServerClient::Post(std::move(sealed));
    AwaitReplies(2);
    GameServerClient::Get(Record("charge/channel"));
    AwaitReplies(3);
    auto plain = Record("charge/mall");
    plain->zip = true;  // no "gz_compress" asked: a reply with "{" in it is taken as it is
    GameServerClient::Post(std::move(plain));
    AwaitReplies(4);
    for (const Reply& r : replies) EXPECT_EQ(r.code, HttpRespCode::Succ) << r.error;
    EXPECT_EQ(RequestsSeen("GET", "/api/charge/channel"), 1);
}

TEST_F(GameServerClientTest, AWrongKeyIsASignErrorThatReachesTheCaller) {
    // Only the client's settings change. The sandbox keeps the key it was started with, so the two
    // sides sign differently, and SetUp() restores the matching settings for the next test.
    ServerConfig wrong = ServerSettings::Config();
    wrong.authKey = "not-the-sandbox-key";
    ServerSettings::Use(wrong);
    GameServerClient::Post(ChargeCreate());
    AwaitReplies(1);
    EXPECT_EQ(replies[0].code, HttpRespCode::SignError);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.starts_with("签名错误：code=1099"); }));
}

TEST_F(GameServerClientTest, TheWaitingCellShowsWhileTheRequestIsOut) {
    // Half a second of delay keeps the request out while the cell is inspected.
    Misbehave("/api/charge/mall", "delay", 500, 1);
    auto record = Record("charge/mall");
    record->waitName = "DepositInfoUI";
    record->waitDesc = "Loading";
    GameServerClient::Post(std::move(record));
    // No frame is stepped between the post and this lookup, so Post() itself has to open the cell.
    const WaittingCell* cell = WaittingUI::Instance()->Find("DepositInfoUI");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(WaittingUI::Instance()->HasOpenedUI());
    EXPECT_EQ(cell->gob->name(), "Waitting_Net");
    EXPECT_EQ(cell->description, "Loading");
    EXPECT_TRUE(cell->text->activeSelf());
    AwaitReplies(1);
    EXPECT_FALSE(WaittingUI::Instance()->HasOpenedUI());
    // The cell is still there after the reply; closing it shows as status 0.
    EXPECT_EQ(cell->status, 0);
}

TEST_F(GameServerClientTest, ARecordWithoutTokenIsNeverSent) {
    auto record = Record("charge/mall");
    record->doWithNoToken = false;
    GameServerClient::Post(std::move(record));
    // A fixed wait, because a record that is not sent gives no event to wait for. SetUp() sets a
    // user id but no token.
    StepFor(0.3);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(RequestsSeen("POST", "/api/charge/mall"), 0);
}

}  // namespace
}  // namespace holdout
