/*
 * Checks how both servers verify requests. The first two tests rebuild each signature by hand from
 * its parts, so they need no sandbox. The others send requests over a socket and expect a refusal
 * whenever signature, timestamp or app key is wrong. Where orders are counted, a refused request
 * must not have created one.
 */
#include "SandboxFixture.h"
#include "net/config/ServerSettings.h"
#include "net/gameserver/ChargeCreateRequest.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Zlib.h"

namespace holdout::paysandbox {
namespace {

// The parameters are added out of order to show the sorting by name; the key follows the last
// value with no separator.
TEST(SandboxSignatures, ChargeServerSignatureIsSha1OfSortedPairsAndKey) {
    ReceivedParams params;
    params.Add("timestamp", "1234");
    params.Add("name", "paypal");
    params.Add("charge_id", "7");
    EXPECT_EQ(ChargeServerSignature(params, false, "K"), Sha1Hex("charge_id=7&name=paypal&timestamp=1234K"));
}

// Name and value are encoded separately and joined without "=". The secret comes last, after an
// "&" and unencoded.
TEST(SandboxSignatures, PayCenterSignatureIsMd5OfBase64PairsAndSecret) {
    ReceivedParams params;
    params.Add("nonce", "N");
    params.Add("app_key", "K");
    EXPECT_EQ(PayCenterSignature(params, "S"),
              Md5Hex(Base64Encode("app_key") + Base64Encode("K") + "&" + Base64Encode("nonce") + Base64Encode("N") +
                     "&S"));
}

class ChargeServerGateTest : public SandboxFixture {};

TEST_F(ChargeServerGateTest, AcceptsASignedFormAndRefusesEveryForgery) {
    EXPECT_EQ(Json(PostCharge("charge/create/", {{"name", "paypal"}, {"charge_id", "7"}}))["code"], 0);
    EXPECT_EQ(Json(PostCharge("charge/create/", {{"name", "paypal"}}, "wrong-key"))["code"], 1099);

    // Signed with the right key but an hour old, so only its age can be the reason for the
    // refusal.
    Fields stale{{"name", "paypal"}, {"timestamp", std::to_string(WallClock::NowSeconds() - 3600)}};
    stale["signature"] = ChargeServerSignature(ToParams(stale), false, TestKeys().authKey);
    EXPECT_EQ(Json(client->Post("/api/charge/mall", httplib::Params(stale.begin(), stale.end())))["code"], 1099);

    Fields tampered{{"charge_id", "7"}, {"timestamp", Now()}};
    tampered["signature"] = ChargeServerSignature(ToParams(tampered), false, TestKeys().authKey);
    // Changed after signing, so the signature still belongs to `charge_id` 7.
    tampered["charge_id"] = "8";
    EXPECT_EQ(Json(client->Post("/api/charge/mall", httplib::Params(tampered.begin(), tampered.end())))["code"],
              1099);
    // The one order comes from the first call.
    EXPECT_EQ(sandbox->orders().All().size(), 1u);
}

// The envelope exactly as the game builds it, with the game's own record.
TEST_F(ChargeServerGateTest, OpensTheGamesEncryptedEnvelopeAndChecksItsSignature) {
    ServerConfig config;
    config.authKey = TestKeys().authKey;
    config.messageEncryptKey = TestKeys().messageEncryptKey;
    config.isOpenMessageEncrypt = true;
    // The settings are shared by the whole process, and the record takes its keys from them, so
    // they must be in place before it builds the envelope.
    ServerSettings::Use(config);
    ChargeCreateRequest record({}, "", "paypal", 7);
    record.needLog = 0;
    record.AddParam("timestamp", static_cast<std::int32_t>(WallClock::NowSeconds()));
    record.UseEncrypt();
    nlohmann::json envelope = nlohmann::json::parse(record.GenEncryptEnvelope());

    const nlohmann::json reply = Json(client->Post("/api/charge/create/", envelope.dump(), "application/json"));
    EXPECT_EQ(reply["code"], 0) << reply.dump();
    EXPECT_EQ(reply["data"]["charge_id"], 7);

    // Forty characters, the length of a SHA-1 in hex, so the signature has the right form and only
    // its value is wrong.
    envelope["signature"] = std::string(40, '0');
    EXPECT_EQ(Json(client->Post("/api/charge/create/", envelope.dump(), "application/json"))["code"], 1099);
    // Puts the shared settings back to their defaults for the tests that follow.
    ServerSettings::Use({});
}

TEST_F(ChargeServerGateTest, CompressesTheReplyWhenAsked) {
    const auto result = PostCharge("charge/mall", {{"gz_compress", "1"}});
    ASSERT_TRUE(result);
    // Base64 has no brace, so finding none shows that the body is not plain JSON.
    EXPECT_EQ(result->body.find('{'), std::string::npos);
    const auto stream = Base64Decode(result->body);
    ASSERT_TRUE(stream);
    // Undoes the packing from the outside in: Base64 first, then zlib, then JSON.
    EXPECT_EQ(nlohmann::json::parse(ToText(*ZlibDecompress(*stream).value))["code"], 0);
}

class PayCenterGateTest : public SandboxFixture {};

TEST_F(PayCenterGateTest, RefusesAWrongSecretOrAppKeyWithAFailedStatus) {
    // Each call has its own nonce, so no answer here can come from an earlier request.
    EXPECT_EQ(Json(PostPayCenter("payments/paypal", "n1", PaypalLaunch()))["status"], 1);
    const nlohmann::json forged = Json(PostPayCenter("payments/paypal", "n2", PaypalLaunch(), "wrong-secret"));
    EXPECT_EQ(forged["status"], 0);
    EXPECT_EQ(forged["error"]["error_msg"], "signature mismatch");

    Fields otherApp = PaypalLaunch();
    // PostPayCenter adds only fields that are missing, so this app key stays and is signed with
    // the right secret. The refusal is therefore about the app key and not the signature.
    otherApp["app_key"] = "someone-else";
    EXPECT_EQ(Json(PostPayCenter("payments/paypal", "n3", otherApp))["error"]["error_msg"], "unknown app_key");
    EXPECT_EQ(sandbox->orders().All().size(), 1u);
}

}  // namespace
}  // namespace holdout::paysandbox
