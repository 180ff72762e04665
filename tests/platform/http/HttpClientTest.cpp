/*
 * Runs the HTTP client against servers on the same machine and checks requests as the server saw
 * them and results as the game sees them. Send returns at once, and the callback arrives from a
 * later engine step, so tests keep stepping frames until a result shows up. Echo routes answer
 * with a JSON description of the request, and other routes fail, stall or answer with too much.
 * The fixture collects results in one vector, which a test with several exchanges must clear in
 * between.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/http/CurlTransfer.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpFixture.h"
#include "platform/http/LoopbackServer.h"
#include "platform/http/RawListener.h"
#include "platform/http/SelfSignedCertificate.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::LoopbackServer;
using testing::RawListener;

std::string Hex(const std::string& bytes) {
    std::string out;
    // Reading each byte as unsigned keeps the shift within 0 to 15; a negative char would index
    // outside the digits. For 'z', 0x7a, this gives "7a".
    for (unsigned char c : bytes) out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 15];
    return out;
}

// Describes what the server received, so that tests can look at the request from its side.
// File parts come back in hex: they may hold any bytes.
json Describe(const httplib::Request& req) {
    // Fields are the decoded parameters while the target below stays as sent, so a test can tell
    // escaping from meaning. A repeated key keeps its last value.
    json fields = json::object();
    for (const auto& [key, value] : req.params) fields[key] = value;
    json files = json::object();
    for (const auto& [key, file] : req.files)
        files[key] = {{"hex", Hex(file.content)}, {"filename", file.filename}};
    return {{"method", req.method},
            {"target", req.target},
            {"fields", fields},
            {"files", files},
            {"body", req.body},
            {"contentType", req.get_header_value("Content-Type")},
            {"x-one", req.get_header_value("X-One")},
            {"x-two", req.get_header_value("X-Two")}};
}

struct HttpClientTest : testing::HttpFixture {
    LoopbackServer server;
    std::vector<WebResult> results;  // every callback, in arrival order

    void SetUp() override {
        // The base fixture goes first; then the routes are put in place before Start begins to
        // serve them.
        HttpFixture::SetUp();
        auto& r = server.routes();
        r.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(Describe(req).dump(), "application/json");
        });
        r.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(Describe(req).dump(), "application/json");
        });
        r.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        r.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // 1.5 s is longer than the 1 s timeout one failure case sets, yet short enough to wait
            // out in full elsewhere.
            server.Nap(1500);
            res.set_content("late", "text/plain");
        });
        r.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit, the smallest reply that must be refused.
            res.set_content(std::string(CurlTransfer::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
        server.Start();
    }

    HttpClient::RequestId Send(WebRequest request) {
        // The callback copies the result, so it can be inspected after the client is done with it.
        return http->Send(std::move(request), [this](const WebResult& r) { results.push_back(r); });
    }
    // Sends, waits for the callback, and checks that no second one follows.
    WebResult Exchange(WebRequest request) {
        Send(std::move(request));
        // Relies on an empty vector at the start. With an old result still in it the wait would
        // end at once and the wrong reply would be returned.
        EXPECT_TRUE(StepUntil([&] { return !results.empty(); }));
        // A few spare frames give a second callback the chance to show itself.
        Frames(3);
        EXPECT_EQ(results.size(), 1u);
        // After a timeout an empty result is returned, because front() on an empty vector is
        // undefined; the caller's own checks then fail normally.
        return results.empty() ? WebResult{} : results.front();
    }
};

TEST_F(HttpClientTest, GetSendsHeadersAndTheQueryAsWritten) {
    WebRequest request = WebRequest::Get(server.Url("/echo?signature=ab&name=a%26b&note=two words"));
    request.headers = {{"X-One", "1"}, {"X-Two", "zwei"}};
    WebResult r = Exchange(request);
    ASSERT_TRUE(r.finished());
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(r.error, "");
    json seen = json::parse(r.body);
    EXPECT_EQ(seen["method"], "GET");
    // Existing escapes stay as they are and only the space is encoded. Escaping the percent sign
    // again would send %2526, and the name would arrive as "a%26b".
    EXPECT_EQ(seen["target"], "/echo?signature=ab&name=a%26b&note=two%20words");
    EXPECT_EQ(seen["fields"]["name"], "a&b");
    EXPECT_EQ(seen["x-one"], "1");
    EXPECT_EQ(seen["x-two"], "zwei");
}

TEST_F(HttpClientTest, PostBodiesArriveInTheirThreeForms) {
    WebRequest form = WebRequest::Post(server.Url("/echo"));
    // The '&' and '=' inside the value would split it into further fields if they were sent
    // unescaped.
    form.fields = {{"name", "pay pal&co=1"}, {"city", "Zürich"}};
    json seen = json::parse(Exchange(form).body);
    EXPECT_EQ(seen["contentType"], "application/x-www-form-urlencoded");
    EXPECT_EQ(seen["fields"]["name"], "pay pal&co=1");
    EXPECT_EQ(seen["fields"]["city"], "Zürich");

    results.clear();
    WebRequest multipart = form;
    // With a file present the same fields travel as parts of a multipart body. Only the data is
    // set, so the part name "file" seen below is the default.
    multipart.file = FilePart{.data = {0x00, 0xFF, 'z', 0x00}};
    seen = json::parse(Exchange(multipart).body);
    // Only the start is compared, since a boundary parameter follows it.
    EXPECT_TRUE(seen["contentType"].get<std::string>().starts_with("multipart/form-data"));
    EXPECT_EQ(seen["files"]["name"]["hex"], Hex("pay pal&co=1"));
    // The zero bytes in front and at the end show that the data is not treated as a C string.
    EXPECT_EQ(seen["files"]["file"]["hex"], "00ff7a00");

    results.clear();
    WebRequest raw = WebRequest::Post(server.Url("/echo"));
    raw.rawBody = R"({"a":"1"})";
    raw.rawContentType = "application/json";
    raw.fields = {{"ignored", "because a raw body wins"}};
    seen = json::parse(Exchange(raw).body);
    EXPECT_EQ(seen["contentType"], "application/json");
    EXPECT_EQ(seen["body"], R"({"a":"1"})");
}

// True when `text` contains one of the '|'-separated parts of `alternatives`.
bool MentionsOneOf(const std::string& text, const std::string& alternatives) {
    // For "Empty reply|reset by peer" the first round tests characters 0 to 10 and the second
    // starts at 12. Without a further bar the length is huge and substr stops at the end. An empty
    // list matches any text, since an empty string is found everywhere.
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = alternatives.find('|', start);
        if (text.find(alternatives.substr(start, bar - start)) != std::string::npos) return true;
        if (bar == std::string::npos) return false;
        start = bar + 1;
    }
}

TEST_F(HttpClientTest, FailuresReportHowFarTheTransferGot) {
    RawListener hangUp(RawListener::Kind::HangUp);
    RawListener fullQueue(RawListener::Kind::FullQueue);
    std::string closedPort;
    {
        RawListener gone(RawListener::Kind::FullQueue);
        // The listener goes at the end of this block while its address is kept, which leaves a
        // port where nothing listens.
        closedPort = gone.Url();
    }
    struct Case {
        const char* what;
        std::string url;
        int timeout;
        std::vector<std::pair<std::string, std::string>> headers;
        TransferState state;
        long status;
        std::string errorHas;
    };
    // A status of 0 means that no response header arrived. The 500 reply counts as Done yet not as
    // succeeded, and the oversized one keeps its 200 because the header came before the limit was
    // hit. The two timeouts differ in whether a connection was made, and a header value with a
    // line break is refused before anything is sent. "onnect" fits either capitalisation, and the
    // empty text in the last case accepts any message.
    std::vector<Case> cases = {
        {"500", server.Url("/fail"), 5, {}, TransferState::Done, 500, "500 Internal Server Error"},
        // A hang-up reads as an empty reply or a reset, depending on who gets there first.
        {"dropped connection", hangUp.Url(), 5, {}, TransferState::Error, 0, "Empty reply|reset by peer"},
        {"nothing listening", closedPort, 5, {}, TransferState::Error, 0, "onnect"},
        {"slow reply", server.Url("/slow"), 1, {}, TransferState::TimedOut, 0, "timed out"},
        {"no connection", fullQueue.Url(), 1, {}, TransferState::ConnectionTimedOut, 0, "timed out"},
        {"oversized reply", server.Url("/huge"), 10, {}, TransferState::Error, 200, "larger than"},
        {"header injection",
         server.Url("/echo"),
         5,
         {{"X-One", "1\r\nX-Evil: 1"}},
         TransferState::NeverStarted,
         0,
         "single header line"},
        {"not http", "file:///etc/passwd", 5, {}, TransferState::Error, 0, ""},
    };
    for (const Case& c : cases) {
        // Exchange needs an empty vector for each case.
        results.clear();
        WebRequest request = WebRequest::Get(c.url);
        request.timeoutSeconds = c.timeout;
        request.headers = c.headers;
        WebResult r = Exchange(request);
        EXPECT_EQ(r.state, c.state) << c.what << ": " << r.error;
        EXPECT_EQ(r.httpStatus, c.status) << c.what;
        EXPECT_FALSE(r.succeeded) << c.what;
        EXPECT_TRUE(MentionsOneOf(r.error, c.errorHas)) << c.what << ": " << r.error;
    }
}

TEST_F(HttpClientTest, FailedStatusKeepsTheBody) {
    WebResult r = Exchange(WebRequest::Get(server.Url("/fail")));
    EXPECT_EQ(r.body, "broken");
}

TEST_F(HttpClientTest, FramesRunOnWhileAReplyIsOutstanding) {
    Send(WebRequest::Get(server.Url("/slow")));
    int framesWaited = 0;
    ASSERT_TRUE(StepUntil([&] {
        ++framesWaited;
        return !results.empty();
    }));
    // 1.5 s of server delay at one frame every 2 ms or so: a blocking pump would give a handful.
    EXPECT_GT(framesWaited, 100);
    EXPECT_EQ(results[0].body, "late");
}

TEST_F(HttpClientTest, AbortAndShutdownEachCallBackOnceAsAborted) {
    HttpClient::RequestId slow = Send(WebRequest::Get(server.Url("/slow")));
    Send(WebRequest::Get(server.Url("/slow")));
    http->Abort(slow);
    // Abort only marks the request, so calling code is never re-entered by its own callback. The
    // result comes with the next Frame.
    EXPECT_TRUE(results.empty()) << "no callback from inside Abort";
    Frame();
    // The second request to the same route is untouched by the first one's abort.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].state, TransferState::Aborted);
    http->Abort(slow);  // already over: nothing more
    // Shutdown delivers the outstanding callback itself, with no frame after it, so whoever waits
    // for a result still gets one.
    engine.Shutdown();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].state, TransferState::Aborted);
}

TEST_F(HttpClientTest, CallbackCanSendTheNextRequest) {
    std::vector<std::string> bodies;
    // Sending from inside a callback adds a request while the client is delivering results, which
    // must not disturb the delivery. The body is copied out, as the second reply arrives long
    // after this callback has returned.
    http->Send(WebRequest::Get(server.Url("/echo?step=1")), [&](const WebResult& first) {
        bodies.push_back(first.body);
        http->Send(WebRequest::Get(server.Url("/echo?step=2")),
                   [&](const WebResult& second) { bodies.push_back(second.body); });
    });
    ASSERT_TRUE(StepUntil([&] { return bodies.size() == 2; }));
    // The second request is sent only once the first has been answered, so the order of the bodies
    // is fixed.
    EXPECT_EQ(json::parse(bodies[1])["fields"]["step"], "2");
}

TEST(HttpClientTls, AnUntrustedCertificateIsRefused) {
    testing::SelfSignedCertificate identity;
    // The certificate is signed by its own key, so no authority the client knows vouches for it.
    LoopbackServer tls(std::make_unique<httplib::SSLServer>(identity.cert, identity.key));
    tls.routes().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secret", "text/plain");
    });
    tls.Start();
    // This test has no fixture, so it builds its own engine and steps it by hand.
    Engine engine;
    HttpClient& http = engine.AddSystem<HttpClient>();
    std::vector<WebResult> results;
    http.Send(WebRequest::Get(tls.Url("https", "/")), [&](const WebResult& r) { results.push_back(r); });
    // Gives up after 2500 rounds, at least 5 s, so a missing callback fails the test instead of
    // hanging it.
    for (int i = 0; i < 2500 && results.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.Step(1.0 / 60);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].state, TransferState::Error);
    // The handshake must fail before any content passes; "secret" here would mean that the check
    // came too late or not at all.
    EXPECT_EQ(results[0].body, "");
    EXPECT_NE(results[0].error.find("certificate"), std::string::npos) << results[0].error;
}

}  // namespace
}  // namespace holdout
