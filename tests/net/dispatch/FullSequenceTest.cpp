// A purchase's worth of traffic through both tools and the game-side clients, and a scan of
// every line any of them printed or logged for secrets and card data.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "net/dispatch/SandboxFixture.h"
#include "net/gameserver/ChargeWebviewCommitRequest.h"
#include "net/gameserver/ChargeWebviewCommitResponse.h"
#include "net/paycenter/QueryOrderRequest.h"
#include "net/paycenter/QueryOrderResponse.h"

namespace holdout {
namespace {

// Netcli() adds to toolLines on each call and nothing clears it, so the scan at the end of the
// test covers the earlier runs too, including the ones that failed an expectation.
struct FullSequenceTest : testing::SandboxFixture {
    std::vector<std::string> toolLines;  // everything holdout-netcli printed, on either stream

    // Runs holdout-netcli with the test's settings; its stdout parsed as JSON.
    nlohmann::json Netcli(std::vector<std::string> args) {
        // The tool is found relative to the sandbox program: a sandbox at x/a/prog gives
        // x/netcli/holdout-netcli, so the build has to keep the two folders side by side.
        std::filesystem::path sandboxProgram(HOLDOUT_PAYSANDBOX_PROGRAM);
        // The program path goes in front because ChildProcess runs args[0]. It also shifts the
        // caller's arguments by one, which the failure message below relies on.
        args.insert(args.begin(),
                    (sandboxProgram.parent_path().parent_path() / "netcli/holdout-netcli").string());
        args.insert(args.end(), {"--config", configPath});
        testing::ChildProcess tool(args);
        // Wait() must come before out() and err(): it joins the reader threads, so both texts are
        // complete by then.
        int exit = tool.Wait();
        std::string out = tool.out();
        // Lines are kept before the exit code is checked, so a failed run is scanned as well.
        for (const std::string& line : Lines(out + tool.err())) toolLines.push_back(line);
        // With the program at index 0, args[1] is the group ("gameserver") and args[3] the request
        // name ("ChargeCreateRequest"). Callers must therefore pass at least three arguments. The
        // card parameters stay out of this message.
        EXPECT_EQ(exit, 0) << args[1] << " " << args[3] << ": " << tool.err();
        // Only stdout is parsed, so text on stderr cannot spoil the JSON. With exceptions switched
        // off, bad JSON gives a discarded value instead of a throw here.
        return nlohmann::json::parse(out, nullptr, false);
    }
};

TEST_F(FullSequenceTest, NoSecretOrCardDataIsEverPrintedOrLogged) {
    // SetUp() wrote the file before the sandbox had a port, so it has to be rewritten with the
    // real address before the first Netcli() call.
    WriteConfig(Config(baseUrl));  // the tools find the sandbox through the settings file
    nlohmann::json built = Netcli({"gameserver", "build", "ChargeCreateRequest", "--param", "method=paypal",
                                   "--param", "name=paypal", "--int-param", "charge_id=7"});
    EXPECT_EQ(built["signature"].get<std::string>().size(), 40u);

    nlohmann::json created =
        Netcli({"gameserver", "send", "ChargeCreateRequest", "--param", "method=paypal", "--param",
                "name=paypal", "--int-param", "charge_id=7", "--encrypt", "--zip"});
    // An ASSERT, because the order id read next exists only in a successful reply.
    ASSERT_EQ(created["code"], 0) << created.dump();
    std::string orderId = created["data"]["order_id"];

    std::vector<int> commitCodes;
    // The order made by the tool is committed by the client inside this process, so both sides
    // take part in one purchase.
    GameServerClient::Post(std::make_unique<ChargeWebviewCommitRequest>(
        [&](const Response& r) { commitCodes.push_back(r.code); }, orderId, baseUrl + "/checkout/return",
        "paid=1"));
    ASSERT_TRUE(StepUntil([&] { return !commitCodes.empty(); }));
    EXPECT_EQ(commitCodes[0], 0);

    // The card number and CVC are the same constants ExpectNoSecretIn() searches for, so an echo
    // of either one by the tool fails the scan.
    nlohmann::json card = Netcli({"paycenter",
                                  "send",
                                  "LaunchCreditCardRequest",
                                  "--param",
                                  "app_order_id=seq-1",
                                  "--param",
                                  "amount=4.99",
                                  "--param",
                                  "currency=USD",
                                  "--param",
                                  "country=US",
                                  "--param",
                                  std::string("card_number=") + kCardNumber,
                                  "--param",
                                  std::string("cvc=") + kCvc,
                                  "--param",
                                  "year=2031",
                                  "--param",
                                  "month=04",
                                  "--param",
                                  "first_name=Ada",
                                  "--param",
                                  "last_name=Lovelace",
                                  "--param",
                                  "email=ada@example.com",
                                  "--param",
                                  "callback_url=" + baseUrl + "/done"});
    ASSERT_EQ(card["status"], 1) << card.dump();
    std::string orderNo = card["data"]["order_no"];

    std::vector<std::string> queried;
    // The order launched by the tool is queried first by the in-process client and then by the
    // tool, and both have to find it.
    PayCenterClient::Get(
        std::make_unique<QueryOrderRequest>([&](const std::string& t) { queried.push_back(t); }, orderNo));
    ASSERT_TRUE(StepUntil([&] { return !queried.empty(); }));
    EXPECT_FALSE(PayCenterResponse::ToObject<QueryOrderResponse>(queried[0]).IsFailed()) << queried[0];
    nlohmann::json again =
        Netcli({"paycenter", "send", "QueryOrderRequest", "--param", "order_no=" + orderNo});
    EXPECT_EQ(again["data"]["order_no"], orderNo);

    ExpectNoSecretIn(toolLines, "holdout-netcli's output");
    // The fixture's tear-down scans the game's log and the sandbox's output the same way.
}

}  // namespace
}  // namespace holdout
