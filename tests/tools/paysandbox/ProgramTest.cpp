// The real holdout-paysandbox program: its first line, its log and its stop on a signal.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <thread>

#include "SandboxFixture.h"

namespace holdout::paysandbox {
namespace {

// One run of the program with its stdout and stderr on pipes.
class ProgramRun {
public:
    explicit ProgramRun(std::vector<std::string> args) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            args.insert(args.begin(), HOLDOUT_PAYSANDBOX_PROGRAM);
            std::vector<char*> argv;
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~ProgramRun() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    // The first stdout line, waiting at most `seconds`.
    std::string FirstLine(int seconds = 10) {
        std::string line;
        char c = 0;
        while (line.find('\n') == std::string::npos) {
            pollfd ready{out_, POLLIN, 0};
            if (poll(&ready, 1, seconds * 1000) <= 0 || read(out_, &c, 1) != 1) break;
            line += c;
        }
        return line.substr(0, line.find('\n'));
    }

    // The exit status once the program ended, or -1 when it still runs after `seconds`.
    int WaitExit(int seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    std::string Stderr() {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(err_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int out_ = -1, err_ = -1;
    bool exited_ = false;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        configPath_ = ::testing::TempDir() + "paysandbox-" + std::to_string(getpid()) + ".json";
        const SandboxKeys keys = TestKeys();
        std::ofstream(configPath_) << nlohmann::json{{"payCenterUrl", "http://127.0.0.1:9"},
                                                     {"payCenterAppKey", keys.payCenterAppKey},
                                                     {"payCenterAppSecret", keys.payCenterAppSecret},
                                                     {"messageEncryptKey", keys.messageEncryptKey},
                                                     {"authKey", keys.authKey}}
                                          .dump();
    }
    void TearDown() override { std::remove(configPath_.c_str()); }

    std::string configPath_;
};

// Launches a card payment, the request whose log line must hold no card data.
void PayByCard(int port) {
    Fields fields{{"app_order_id", "2024-3-7-1-100001-12345"}, {"amount", "5"}, {"card_number", "4111111111111111"},
                  {"cvc", "8296"}, {"year", "2030"}, {"month", "12"}, {"nonce", "abcdefghij012345"},
                  {"app_key", TestKeys().payCenterAppKey}, {"app_user_id", "12345"},
                  {"timestamp", std::to_string(WallClock::NowSeconds())}};
    ReceivedParams params;
    for (const auto& [key, value] : fields) params.Add(key, value);
    fields["signature"] = PayCenterSignature(params, TestKeys().payCenterAppSecret);
    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Post("/api/v1/payments/credit_card", httplib::Params(fields.begin(), fields.end()));
    ASSERT_TRUE(reply);
    EXPECT_EQ(nlohmann::json::parse(reply->body)["status"], 1) << reply->body;
}

TEST_F(ProgramTest, PrintsItsAddressFirstAndStopsCleanlyOnEachSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        ProgramRun run({"--config", configPath_, "--port", "0"});
        std::smatch match;
        const std::string line = run.FirstLine();
        ASSERT_TRUE(std::regex_match(line, match, std::regex("listening on http://127\\.0\\.0\\.1:(\\d+)"))) << line;
        PayByCard(std::stoi(match[1]));

        kill(run.pid(), signal);
        EXPECT_EQ(run.WaitExit(), 0);
        const std::string log = run.Stderr();
        EXPECT_NE(log.find("POST /api/v1/payments/credit_card -> 200"), std::string::npos) << log;
        EXPECT_NE(log.find("stopped"), std::string::npos) << log;
        const SandboxKeys keys = TestKeys();
        for (const std::string& secret : {std::string("4111111111111111"), std::string("8296"), keys.authKey,
                                          keys.payCenterAppSecret, keys.messageEncryptKey})
            EXPECT_EQ(log.find(secret), std::string::npos) << "the log shows a secret or card data";
    }
}

TEST_F(ProgramTest, RefusesAHostOffLoopbackAndABadCommandLine) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--config", configPath_, "--host", "0.0.0.0", "--port", "0"},
          std::vector<std::string>{"--config", configPath_, "--port", "many"},
          std::vector<std::string>{"--config", configPath_, "--misbehave", "/api/charge/mall=explode"}}) {
        ProgramRun run(args);
        EXPECT_EQ(run.WaitExit(), 1) << args[2];
        EXPECT_EQ(run.FirstLine(1), "");
    }
}

}  // namespace
}  // namespace holdout::paysandbox
