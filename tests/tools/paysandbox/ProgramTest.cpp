// The real holdout-paysandbox program: its first line, its log and its stop on a signal.

#include <signal.h>

#include <fstream>
#include <regex>

#include "SandboxFixture.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace holdout::paysandbox {
namespace {

// One run of the program.
class ProgramRun : public testing::ChildProcess {
public:
    // WithProgram is static because it runs before the base class is built.
    explicit ProgramRun(std::vector<std::string> args) : ChildProcess(WithProgram(std::move(args))) {}
    // The exit status once the program ended, or -1 when it still runs after `seconds`.
    int WaitExit(double seconds = 10) { return WaitFor(seconds).value_or(-1); }

private:
    static std::vector<std::string> WithProgram(std::vector<std::string> args) {
        // The program's path goes in front, ahead of the arguments a test gives.
        args.insert(args.begin(), HOLDOUT_PAYSANDBOX_PROGRAM);
        return args;
    }
};

// Not based on SandboxFixture: the sandbox under test runs in another process, so it can be
// reached only by its port, its output and signals.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        configPath_ = (folder_ / "paysandbox.json").string();
        const SandboxKeys keys = TestKeys();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a program reads it.
        std::ofstream(configPath_) << nlohmann::json{{"payCenterUrl", "http://127.0.0.1:9"},
                                                     {"payCenterAppKey", keys.payCenterAppKey},
                                                     {"payCenterAppSecret", keys.payCenterAppSecret},
                                                     {"messageEncryptKey", keys.messageEncryptKey},
                                                     {"authKey", keys.authKey}}
                                          .dump();
    }
    testing::TempFolder folder_;
    std::string configPath_;
};

// Launches a card payment, the request whose log line must hold no card data.
void PayByCard(int port) {
    // The card number and the cvc are the values the test later searches the log for, so both
    // places must change together.
    Fields fields{{"app_order_id", "2024-3-7-1-100001-12345"}, {"amount", "5"}, {"card_number", "4111111111111111"},
                  {"cvc", "8296"}, {"year", "2030"}, {"month", "12"}, {"nonce", "abcdefghij012345"},
                  {"app_key", TestKeys().payCenterAppKey}, {"app_user_id", "12345"},
                  {"timestamp", std::to_string(WallClock::NowSeconds())}};
    ReceivedParams params;
    for (const auto& [key, value] : fields) params.Add(key, value);
    // Signed before `signature` joins the form, since the signature does not cover itself.
    fields["signature"] = PayCenterSignature(params, TestKeys().payCenterAppSecret);
    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Post("/api/v1/payments/credit_card", httplib::Params(fields.begin(), fields.end()));
    // A failed assert leaves only this helper; the calling test goes on and still stops the
    // program.
    ASSERT_TRUE(reply);
    EXPECT_EQ(nlohmann::json::parse(reply->body)["status"], 1) << reply->body;
}

TEST_F(ProgramTest, PrintsItsAddressFirstAndStopsCleanlyOnEachSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Port 0 lets the system pick a free port, so the program's first line is the only place
        // to learn it.
        ProgramRun run({"--config", configPath_, "--port", "0"});
        std::smatch match;
        // `match` points into this string, so the line must stay alive as long as `match[1]` is
        // used.
        const std::string line = run.FirstLine(10);
        ASSERT_TRUE(std::regex_match(line, match, std::regex("listening on http://127\\.0\\.0\\.1:(\\d+)"))) << line;
        PayByCard(std::stoi(match[1]));

        run.Signal(signal);
        // 0 means the program ended by itself in time; WaitExit gives -1 when it is still running
        // after ten seconds.
        EXPECT_EQ(run.WaitExit(), 0);
        // Read only after the exit, so that the log also holds what the program writes while
        // stopping.
        const std::string log = run.err();
        EXPECT_NE(log.find("POST /api/v1/payments/credit_card -> 200"), std::string::npos) << log;
        EXPECT_NE(log.find("stopped"), std::string::npos) << log;
        const SandboxKeys keys = TestKeys();
        for (const std::string& secret : {std::string("4111111111111111"), std::string("8296"), keys.authKey,
                                          keys.payCenterAppSecret, keys.messageEncryptKey})
            EXPECT_EQ(log.find(secret), std::string::npos) << "the log shows a secret or card data";
    }
}

TEST_F(ProgramTest, RefusesAHostOffLoopbackAndABadCommandLine) {
    // Each command line has one fault: a host off loopback, a port that is no number, or an
    // unknown way to misbehave.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--config", configPath_, "--host", "0.0.0.0", "--port", "0"},
          std::vector<std::string>{"--config", configPath_, "--port", "many"},
          std::vector<std::string>{"--config", configPath_, "--misbehave", "/api/charge/mall=explode"}}) {
        ProgramRun run(args);
        // `args[2]` is the first argument after the config pair, which tells which option was at
        // fault.
        EXPECT_EQ(run.WaitExit(), 1) << args[2];
        // Nothing on standard output: a refused start must not announce an address.
        EXPECT_EQ(run.FirstLine(1), "");
    }
}

}  // namespace
}  // namespace holdout::paysandbox
