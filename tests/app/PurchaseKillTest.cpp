// The game killed (SIGKILL) at moments spread over purchases: after every restart each order the
// sandbox holds as paid is credited exactly once, none it does not hold as paid is, and nothing
// else in the profile is lost. The test plays the player's browser: it pays every order whose
// page the game opened, as the log names them.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/HoldoutProcess.h"
#include "paysandbox/sandbox/PaySandbox.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::ChildProcess;

constexpr int kRounds = 20;
constexpr int kGemsPerPack = 500;  // "50GEMS"
constexpr int kStartGems = 77;

struct PurchaseKill : ::testing::Test {
    testing::TempFolder dir;
    std::unique_ptr<paysandbox::PaySandbox> sandbox;

    std::string Path(const char* name) { return (dir / name).string(); }

    void SetUp() override {
        paysandbox::SandboxSettings settings;
        settings.keys = {"kill-test-auth-key", "kill-test-key-16", false, "kill-test-app", "kill-test-secret-0123456789abcd"};
        sandbox = std::make_unique<paysandbox::PaySandbox>(settings);
        std::string error;
        ASSERT_TRUE(sandbox->Bind(error)) << error;
        sandbox->Start();
        json config = {{"payCenterUrl", sandbox->baseUrl()},     {"payCenterAppKey", "kill-test-app"},
                       {"payCenterAppSecret", settings.keys.payCenterAppSecret}, {"isOpenMessageEncrypt", false},
                       {"messageEncryptKey", "kill-test-key-16"}, {"authKey", "kill-test-auth-key"},
                       {"buildCode", "kill-test"},                {"isPayCenter", true},
                       {"serverEmail", "support@holdout.invalid"}};
        std::ofstream(Path("server.json")) << config.dump(2);
        // Gem packs one after another: the shop's gem tab, a pack, PayPal, and DONE once paid.
        std::ofstream script(Path("buy.txt"));
        script << "0.3 click btn_GemStore\n";
        for (int i = 0; i < 6; ++i) {
            double t = 0.6 + 0.8 * i;
            script << t << " click IAP_Gems1\n" << t + 0.25 << " click Channels/paypal\n" << t + 0.6 << " click Editor/Commit\n";
        }
    }
    void TearDown() override { sandbox->Stop(); }

    std::vector<std::string> Game(const std::string& args) {
        std::vector<std::string> argv{HOLDOUT_BINARY, "--headless", "--paced", "--profile", Path("p.db"), "--config",
                                      Path("server.json"), "--scene", "Upgrade"};
        std::istringstream in(args);
        for (std::string a; in >> a;) argv.push_back(a);
        return argv;
    }

    // Runs the buying script and kills the game `seconds` after its first request, paying
    // meanwhile every order whose page opened. The clock starts at that request, not at the
    // launch, so that a slow start (a loaded machine, a sanitizer build) kills at the same
    // moments of the purchases.
    void BuyAndDie(double seconds) {
        testing::ChildOptions merged;
        merged.mergeStderr = true;
        ChildProcess game(Game("--seconds 30 --script " + Path("buy.txt")), merged);
        std::set<std::string> paid;
        static const std::regex opened(R"(order_no => (PC\d+))");
        using Clock = std::chrono::steady_clock;
        auto giveUp = Clock::now() + std::chrono::seconds(30);
        std::optional<Clock::time_point> until;
        while (Clock::now() < (until ? *until : giveUp)) {
            std::string out = game.out();
            if (!until && !out.empty())
                until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
            for (std::sregex_iterator it(out.begin(), out.end(), opened), end; it != end; ++it)
                if (paid.insert((*it)[1]).second)
                    sandbox->orders().Settle((*it)[1], paysandbox::QueryOrderState::PaySuccess);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        game.Kill();
    }

    // The profile every round starts from, saved by a run that ends as it should.
    void Seed() {
        testing::ProcessResult run = testing::RunHoldout(
            "--headless --profile " + Path("p.db") + " --config " + Path("server.json") +
            " --set FirstOnApp=1 --set TutNum=1 --set Gems=77 --set Money=4321 --set StarLevel_1=3 --frames 1");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    json StartAgain() {
        testing::ProcessResult run = testing::RunHoldout(
            "--headless --paced --profile " + Path("p.db") + " --config " + Path("server.json") +
            " --seconds 0.8 --dump " + Path("after.json"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(Path("after.json"));
        return json::parse(in);
    }
};

TEST_F(PurchaseKill, EveryPaidOrderIsCreditedOnceWhereverTheGameDies) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> moment(0.0, 2.6);
    Seed();
    int total = 0;
    for (int round = 0; round < kRounds; ++round) {
        double at = moment(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(at) + " s after the first request");
        BuyAndDie(at);
        json after = StartAgain();

        std::map<std::string, int> sandboxState;  // app order id -> status
        for (const auto& order : sandbox->orders().All()) sandboxState[order.appOrderId] = static_cast<int>(order.status);
        int credited = 0;
        for (const json& order : after["orders"]) {
            std::string id = order["orderId"], state = order["state"];
            bool paid = sandboxState.count(id) && sandboxState[id] == static_cast<int>(paysandbox::QueryOrderState::PaySuccess);
            if (state == "credited") ++credited;
            EXPECT_EQ(state == "credited", paid) << id << " is " << state;
        }
        int paidAtSandbox = 0;
        for (const auto& [id, status] : sandboxState)
            if (status == static_cast<int>(paysandbox::QueryOrderState::PaySuccess)) ++paidAtSandbox;
        EXPECT_EQ(credited, paidAtSandbox) << "a paid order is missing from the journal";
        EXPECT_EQ(after["profile"]["Gems"], kStartGems + kGemsPerPack * credited);
        EXPECT_EQ(after["profile"]["Money"], 4321);
        EXPECT_EQ(after["profile"]["StarLevel_1"], 3);
        total = credited;
        if (HasFailure()) break;
    }
    EXPECT_GE(total, kRounds / 2) << "too few purchases went through to mean anything";
}

}  // namespace
}  // namespace holdout
