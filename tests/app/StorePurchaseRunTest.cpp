// Packs bought through the real binary, headless, against the payment sandbox on both back
// ends: the player opens the store, picks a pack, pays with PayPal (the sandbox settles each
// order as it is made, as if paid in the browser) and presses DONE. The cases run at once, each
// with its own sandbox and profile.

#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "paysandbox/sandbox/PaySandbox.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Named;
using paysandbox::QueryOrderState;

// One purchase to play: the clicks that lead to a pack, the state the sandbox settles its order
// in, and what the profile must gain. A case with zero for both `coins` and `gems` is one whose
// order must end as failed.
struct Case {
    std::string name;
    std::string scene;             // where the pack is bought
    std::vector<std::string> way;  // script lines up to the pack's button
    QueryOrderState settled;
    int coins, gems;  // credited
};

// When `error` is not empty both dumps are null, so the test asserts on it before reading them.
struct Outcome {
    std::string error;  // the run's own failure, or ""
    json deposit, after;
};

// The last click is at 4.6, which leaves room for the pack's own click at 5.2.
const char* kOpenCoinStore[] = {"1.5 click btn_Start", "3.1 click btn_Level1", "3.8 click btn_Medium",
                                "4.6 click btn_ShopCoins"};

// Plays one case from start to end on a thread of its own. Failures come back as text in the
// outcome, and the test's thread does the asserting.
Outcome Buy(const Case& c, bool payCenter, const testing::TempFolder& dir) {
    paysandbox::SandboxSettings settings;
    // The config written below repeats these values for the game, so a change here has to be made
    // there too.
    settings.keys = {"run-test-auth-key", "run-test-key-016", false, "run-test-app", "run-test-secret-0123456789abcdef"};
    paysandbox::PaySandbox sandbox(settings);
    std::string error;
    if (!sandbox.Bind(error)) return {error, {}, {}};
    sandbox.Start();
    // Set before the game starts, so the order it makes already meets the wanted outcome.
    sandbox.orders().SetAutoSettle(c.settled);
    // The back end is part of the name, and the config, script, profile and dumps all derive from
    // it, so runs sharing the folder never write to each other's files.
    std::string base = (dir / (c.name + (payCenter ? "-payc" : "-bs"))).string();
    json config = {{"payCenterUrl", sandbox.baseUrl()}, {"payCenterAppKey", "run-test-app"},
                   {"payCenterAppSecret", settings.keys.payCenterAppSecret}, {"isOpenMessageEncrypt", false},
                   {"messageEncryptKey", "run-test-key-016"}, {"authKey", "run-test-auth-key"},
                   {"buildCode", "run-test"}, {"isPayCenter", payCenter}, {"serverEmail", "support@holdout.invalid"}};
    std::ofstream(base + ".json") << config.dump();
    std::ofstream script(base + ".txt");
    double t = 0;
    for (const std::string& line : c.way) {
        script << line << "\n";
        // `stod` reads the leading number and stops at the space, so `t` ends as the time of the
        // last click. For the coin pack that is 5.2: first dump at 5.8, payment from 5.9, second
        // dump at 7.5, end of the run at 7.7.
        t = std::stod(line);
    }
    script << t + 0.6 << " dump " << base + "-deposit.json\n"
           << t + 0.7 << " click Channels/paypal\n"
           << t + 1.5 << " click Editor/Commit\n"
           << t + 2.3 << " dump " << base + "-after.json\n";
    // The stream would otherwise stay open until the function returns, and the game could read a
    // script not yet written out.
    script.close();
    testing::ProcessResult run = testing::RunHoldout(
        "--headless --paced --profile " + base + ".db --config " + base + ".json --scene " + c.scene +
        " --set FirstOnApp=1 --set TutNum=1 --set Money=1000 --set Gems=10 --seconds " + std::to_string(t + 2.5) +
        " --script " + base + ".txt");
    // The sandbox has to answer for the whole run, so it stops only once the process has ended.
    sandbox.Stop();
    if (run.exitCode != 0) return {run.output, {}, {}};
    // A missing or broken dump makes `parse` throw; the future carries the exception to `get()` in
    // the test.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return json::parse(in);
    };
    return {"", read(base + "-deposit.json"), read(base + "-after.json")};
}

// The parameter is the config's `isPayCenter`.
struct StorePurchaseRun : ::testing::TestWithParam<bool> {};

TEST_P(StorePurchaseRun, EachPackCreditsWhatItIsWorthOnceAndAnUnpaidOneNothing) {
    std::vector<std::string> coinStore(std::begin(kOpenCoinStore), std::end(kOpenCoinStore));
    auto gems = [](int pack) {
        return std::vector<std::string>{"0.5 click btn_GemStore", "1 click IAP_Gems" + std::to_string(pack)};
    };
    auto withPack = [](std::vector<std::string> way, const std::string& button) {
        way.push_back("5.2 click " + button);
        return way;
    };
    const Case cases[] = {
        {"coins", "GameMenu", withPack(coinStore, "IAP2"), QueryOrderState::PaySuccess, 12000, 0},
        {"gems", "Upgrade", gems(1), QueryOrderState::PaySuccess, 0, 500},
        {"most_gems", "Upgrade", gems(7), QueryOrderState::PaySuccess, 0, 50000},
        {"cancelled", "Upgrade", gems(1), QueryOrderState::PayCancel, 0, 0},
        {"failed", "Upgrade", gems(1), QueryOrderState::PayFailed, 0, 0},
    };
    // Declared before `runs`, as `cases` is: a future from `std::async` waits for its thread when
    // destroyed, so a failed ASSERT still lets the other runs finish before the folder and the
    // cases they refer to are gone.
    testing::TempFolder dir;
    std::vector<std::future<Outcome>> runs;
    for (const Case& c : cases) runs.push_back(std::async(std::launch::async, Buy, std::cref(c), GetParam(), std::cref(dir)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Outcome outcome = runs[i].get();
        ASSERT_EQ(outcome.error, "");
        const json* price = Named(outcome.deposit, "Value");
        ASSERT_NE(price, nullptr) << "no deposit screen";
        EXPECT_EQ((*price)["text"], c.name == "coins" ? "$10" : c.name == "most_gems" ? "$500" : "$5");
        EXPECT_EQ(outcome.after["profile"]["Money"], 1000 + c.coins);
        EXPECT_EQ(outcome.after["profile"]["Gems"], 10 + c.gems);
        ASSERT_EQ(outcome.after["orders"].size(), 1u);
        EXPECT_EQ(outcome.after["orders"][0]["state"], c.coins + c.gems > 0 ? "credited" : "failed");
        if (c.name == "coins") {
            ASSERT_NE(Named(outcome.after, "CoinTex"), nullptr);
            EXPECT_EQ((*Named(outcome.after, "CoinTex"))["text"], "13,000") << "the store's balance is refreshed";
        }
        // The failure notice must be in the log exactly when nothing was credited.
        bool notified = false;
        for (const json& line : outcome.after["log"])
            notified = notified || line["text"].get<std::string>().find("<color=#00FFDFFF>Failed</color>") != std::string::npos;
        EXPECT_EQ(notified, c.coins + c.gems == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, StorePurchaseRun, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "PayCenter" : "ChargeServer"; });

}  // namespace
}  // namespace holdout
