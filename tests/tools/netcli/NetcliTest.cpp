/*
 * Runs the built holdout-netcli as a child process and checks its output and exit code. The
 * fixture writes a server.json of known keys into a temporary folder; Tool runs one command line
 * against it, and Build also expects exit code 0 and parses the printed report. Expected
 * signatures are computed here from the same keys, so a change in parameter order, joining or key
 * placement shows up as a mismatch. Most tests only build requests and need no server; the test
 * that expects a reply starts a PaySandbox in this process and points the settings at it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "net/common/JsonFields.h"
#include "paysandbox/sandbox/PaySandbox.h"
#include "paysandbox/sandbox/SandboxLog.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Zlib.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Tool searches the output for these three values, so they must stay texts that normal output
// would not contain.
constexpr const char* kAuthKey = "netcli-auth-key";
// Its 16 characters are used directly as key bytes, which makes an AES-128 key; AES takes only 16,
// 24 or 32 bytes.
constexpr const char* kEncryptKey = "fedcba9876543210";
constexpr const char* kAppSecret = "netcli-paycenter-secret-32bytes!";

struct ToolRun {
    int exit = -1;
    std::string out;
    std::string err;
};

// Runs the real holdout-netcli of this build tree with a settings file of known keys.
struct Netcli : ::testing::Test {
    testing::TempFolder dir;

    // Nothing has to listen on this address for a build, which only shows it in the URL. A test
    // that sends calls WriteConfig again, which overwrites the file.
    void SetUp() override { WriteConfig("http://127.0.0.1:8765"); }
    void WriteConfig(const std::string& baseUrl) {
        Json config = {{"payCenterUrl", baseUrl},            {"payCenterAppKey", "cli-app"},
                       {"payCenterAppSecret", kAppSecret},   {"isOpenMessageEncrypt", true},
                       {"messageEncryptKey", kEncryptKey},   {"authKey", kAuthKey},
                       {"buildCode", "b1"},                  {"isPayCenter", true},
                       {"serverEmail", "s@example.com"}};
        dir.Write("server.json", config.dump());
    }

    // `args` is joined to the program as plain text in one shell line, so a value with spaces or
    // shell characters needs its own quotes.
    ToolRun Tool(const std::string& args) {
        // Found from the running test binary: from /build/tests/x two parents up is /build, giving
        // /build/tools/netcli/holdout-netcli. Moving either program within the build tree breaks
        // this.
        auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/netcli/holdout-netcli";
        testing::ChildOptions settings;
        settings.setEnv = {"HOLDOUT_CONFIG=" + (dir / "server.json").string()};
        // A child inherits the environment, so a key exported in the developer's shell could
        // otherwise reach the tool and compete with the authKey of the file.
        settings.unsetEnv = {"HOLDOUT_AUTH_KEY"};
        testing::ChildProcess::Result result =
            testing::ChildProcess::Run(testing::ChildProcess::Shell(testing::ChildProcess::ShellProgram(exe.string()) + " " + args), settings);
        ToolRun run{result.exitCode, result.out, result.err};
        // Done here so that failing runs are searched too. These are EXPECT checks because gtest's
        // ASSERT macros return without a value and do not compile in a function that returns one.
        for (const char* secret : {kAuthKey, kEncryptKey, kAppSecret}) {
            EXPECT_EQ(run.out.find(secret), std::string::npos) << "printed a secret: " << args;
            EXPECT_EQ(run.err.find(secret), std::string::npos) << "logged a secret: " << args;
        }
        return run;
    }
    Json Build(const std::string& args) {
        ToolRun run = Tool(args);
        EXPECT_EQ(run.exit, 0) << run.err;
        // With exceptions off, output that is not JSON becomes a discarded value, and the test
        // fails at its comparisons instead of by a throw.
        return Json::parse(run.out, nullptr, false);
    }
};

// The fixed timestamp makes the signature repeatable. The name comes before charge_id on purpose
// of the comparison below: signing sorts them, while the form body keeps the order given.
const std::string kCharge = "gameserver build charge/create/ --param name=paypal --int-param charge_id=7 --timestamp 1234";

TEST_F(Netcli, FormBodySignsTheSortedParametersWithTheAuthKey) {
    Json report = Build(kCharge);
    // The signed text is the sorted name=value pairs joined by "&", with the key following the
    // last value directly, without a separator.
    std::string sig = Sha1Hex(std::string("charge_id=7&name=paypal&timestamp=1234") + kAuthKey);
    EXPECT_EQ(report["method"], "POST");
    EXPECT_EQ(report["url"], "http://127.0.0.1:8765/api/charge/create/");
    EXPECT_EQ(report["contentType"], "application/x-www-form-urlencoded");
    EXPECT_EQ(report["body"], "name=paypal&charge_id=7&timestamp=1234&signature=" + sig);
    EXPECT_EQ(report["signature"], sig);
}

TEST_F(Netcli, GetPutsTheSignatureFirst) {
    Json report = Build(kCharge + " --get");
    std::string sig = Sha1Hex(std::string("charge_id=7&name=paypal&timestamp=1234") + kAuthKey);
    EXPECT_EQ(report["method"], "GET");
    // Unlike the form body, the query lists the parameters in sorted order, after the signature.
    EXPECT_EQ(report["url"], "http://127.0.0.1:8765/api/charge/create/?signature=" + sig + "&charge_id=7&name=paypal&timestamp=1234");
}

TEST_F(Netcli, JsonBodyQuotesIntegersAndEndsWithTheSignature) {
    Json report = Build(kCharge + " --json");
    std::string sig = Sha1Hex(std::string("charge_id=7&name=paypal&timestamp=1234") + kAuthKey);
    // Compared as text because the order and the quotes matter: the integer 7 is sent as "7". The
    // signature is the same as for the form, since it covers the pairs and not the JSON.
    EXPECT_EQ(report["body"], R"({"name":"paypal","charge_id":"7","timestamp":"1234","signature":")" + sig + "\"}");
    EXPECT_EQ(report["headers"]["Content-Type"], "application/json");
}

TEST_F(Netcli, EnvelopeDecryptsToExactlyTheSignedJsonBody) {
    // Both builds use the same fixed timestamp, so the plain body here must match the one inside
    // the envelope byte for byte.
    std::string plain = Build(kCharge + " --json")["body"];
    Json report = Build(kCharge + " --encrypt");
    Json envelope = Json::parse(report["body"].get<std::string>());
    std::string encrypted = envelope["encrypted"];
    // The envelope has a signature of its own, over the encrypted text and the timestamp; the
    // inner body keeps the ordinary one.
    EXPECT_EQ(report["envelopeSignature"], Sha1Hex("encrypted=" + encrypted + "&timestamp=1234" + kAuthKey));
    EXPECT_EQ(envelope["signature"], report["envelopeSignature"]);

    // Undoes the layers from the outside in: Base64, zlib, Base64 again, then 16 bytes of IV
    // followed by the AES-CBC ciphertext.
    Bytes sealed = *Base64Decode(ToText(*ZlibDecompress(*Base64Decode(encrypted)).value));
    auto decrypted = AesCbcDecrypt(ToBytes(kEncryptKey), Bytes(sealed.begin(), sealed.begin() + 16), Bytes(sealed.begin() + 16, sealed.end()));
    ASSERT_TRUE(decrypted.ok()) << decrypted.error;
    EXPECT_EQ(ToText(*decrypted.value), plain);
}

TEST_F(Netcli, PayCenterSignatureIsMd5OverBase64PairsPlusTheSecret) {
    Json report = Build("paycenter build QueryOrderRequest --param order_no=PC-7 --nonce abcdefghij012345 --user-id 20001 --timestamp 1700000000");
    // Key and value are encoded separately and joined without "=", and the "&" also follows the
    // last pair. For order_no and PC-7 this gives "b3JkZXJfbm8=UEMtNw==&".
    auto pair = [](const std::string& k, const std::string& v) { return Base64Encode(k) + Base64Encode(v) + "&"; };
    std::string sig = Md5Hex(pair("app_key", "cli-app") + pair("app_user_id", "20001") + pair("nonce", "abcdefghij012345") +
                             pair("order_no", "PC-7") + pair("timestamp", "1700000000") + kAppSecret);
    EXPECT_EQ(report["method"], "GET");
    EXPECT_EQ(report["url"], "http://127.0.0.1:8765/api/v1/client/orders/query?signature=" + sig +
                                 "&app_key=cli-app&app_user_id=20001&nonce=abcdefghij012345&order_no=PC-7&timestamp=1700000000");
    EXPECT_EQ(report["signature"], sig);
}

TEST_F(Netcli, NamedMessagesTakeTheirConstructorArguments) {
    Json report = Build("gameserver build ChargeCreateRequest --param method=paypal --param name=PayPal --int-param charge_id=3 --timestamp 5");
    // The method argument ends up in the path and not in the body, which holds only the name, the
    // charge_id and what signing adds.
    EXPECT_EQ(report["url"], "http://127.0.0.1:8765/api/charge/create/paypal");
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // signature's value open.
    EXPECT_EQ(report["body"].get<std::string>().rfind("name=PayPal&charge_id=3&timestamp=5&signature=", 0), 0u);

    Json launch = Build("paycenter build LaunchPaypalRequest --param app_order_id=o-1 --param currency=USD");
    // No --timestamp is given here, so the comparison has to stop before its value.
    EXPECT_NE(launch["body"].get<std::string>().find("app_order_id=o-1&currency=USD&timestamp="), std::string::npos);
}

// A built request is shown, never its card data: in a form, a JSON body or a query alike.
TEST_F(Netcli, BuildMasksCardNumbersAndCvcs) {
    const std::string card = "paycenter build LaunchCreditCardRequest --param app_order_id=o-1 "
                             "--param card_number=4111111111111111 --param cvc=737";
    for (const char* form : {"", " --json", " --get"}) {
        ToolRun run = Tool(card + form);
        EXPECT_EQ(run.exit, 0) << form << run.err;
        // The key with the value: a random nonce or signature may hold "=737" by chance.
        for (const char* secret : {"4111111111111111", "cvc=737", "\"737\""})
            EXPECT_EQ((run.out + run.err).find(secret), std::string::npos) << form << ": printed " << secret;
        // The 16 digits of the test number become twelve asterisks and the last four, so the
        // output still tells which card was meant.
        EXPECT_NE(run.out.find("************1111"), std::string::npos) << form << run.out;
    }
    // Building the query form is allowed because it is masked, but sending it is refused with exit
    // code 2.
    ToolRun sent = Tool("paycenter send LaunchCreditCardRequest --param card_number=4111111111111111 --param cvc=737 --get");
    EXPECT_EQ(sent.exit, 2);
    EXPECT_NE(sent.err.find("never sent in a URL"), std::string::npos) << sent.err;
}

TEST_F(Netcli, SendToAPathNoMessageOwnsPrintsTheReplyAsItCame) {
    paysandbox::SandboxLog::SetEchoToStderr(false);
    paysandbox::SandboxSettings settings;
    // The same keys as in server.json, so that both sides compute the same signatures.
    settings.keys = {kAuthKey, kEncryptKey, true, "cli-app", kAppSecret};
    paysandbox::PaySandbox sandbox(settings);
    std::string error;
    ASSERT_TRUE(sandbox.Bind(error)) << error;
    sandbox.Start();
    // Must follow Bind, since the address holds the port the sandbox got, and must come before
    // Tool, which reads the file at its start.
    WriteConfig(sandbox.baseUrl());
    ToolRun run = Tool("gameserver send charge/mall");
    // Stopped before the checks, because a failing ASSERT leaves the test at once.
    sandbox.Stop();
    ASSERT_EQ(run.exit, 0) << run.err;
    Json reply = Json::parse(run.out, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << run.out;
    EXPECT_EQ(run.out, reply.dump() + "\n") << "the server's own compact text, not a record written out again";
    EXPECT_EQ(reply["code"], 0);
    EXPECT_TRUE(reply.contains("time"));
    EXPECT_FALSE(reply["data"]["list"].empty());
}

TEST_F(Netcli, RefusesBadLinesAndBadSettingsClearly) {
    struct Case { const char* args; const char* says; };
    for (auto c : {Case{"gameserver build ChargeCreateRequest --param method=paypal", "needs --param name=..."},
                   Case{"gameserver build x --int-param n=seven", "32-bit integer"},
                   Case{"mailserver build x", "unknown server"},
                   Case{"gameserver build x --frobnicate", "unknown option"},
                   Case{"gameserver build", "expected SERVER VERB"}}) {
        ToolRun run = Tool(c.args);
        EXPECT_EQ(run.exit, 2) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
    }
    // Tool still points HOLDOUT_CONFIG at a good file, so this error also shows that --config
    // takes precedence over it.
    ToolRun insecure = Tool("--config /nonexistent.json gameserver build x");
    EXPECT_EQ(insecure.exit, 2);
    EXPECT_NE(insecure.err.find("settings file /nonexistent.json: cannot be read"), std::string::npos) << insecure.err;
}

}  // namespace
}  // namespace holdout
