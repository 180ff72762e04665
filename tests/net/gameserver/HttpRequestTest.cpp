/*
 * Pins down what HttpRequest sends as form fields, JSON, GET query and encrypted envelope.
 * Parameters are collected in insertion order, then sorted and joined as key=value text, and the
 * SHA-1 of that text plus kAuthKey becomes the signature. Signing a form sorts the stored list
 * itself, so a second body made from the same request can come out in another order. The envelope
 * wraps the signed JSON body and carries a second signature of its own.
 */
#include <gtest/gtest.h>

#include "net/common/JsonFields.h"
#include "net/common/ServerTimeTool.h"
#include "net/gameserver/HttpRequest.h"
#include "net/support/NetFixture.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Zlib.h"

namespace holdout {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestFixture : NetFixture {
    // The names go in unsorted so that a test can tell insertion order from signing order, and the
    // fixed timestamp makes the signature predictable.
    std::unique_ptr<HttpRequest> ChargeCreate() {
        auto request = std::make_unique<HttpRequest>();
        request->api = "charge/create/paypal";
        request->AddParam("name", "paypal");
        request->AddParam("charge_id", 7);
        request->AddParam("timestamp", 1234);
        return request;
    }
    // Gives the expected signature for a text the caller has already sorted and joined; the auth
    // key follows it with no separator.
    static std::string Sha1(const std::string& input) { return Sha1Hex(input + kAuthKey); }
};

TEST_F(HttpRequestFixture, FormBodyKeepsInsertionOrderAndSignsTheSortedParameters) {
    auto request = ChargeCreate();
    FormBody form;
    request->SetRequestFields(form);
    std::string expected = Sha1("charge_id=7&name=paypal&timestamp=1234");
    EXPECT_EQ(form.fields, (Fields{{"name", "paypal"}, {"charge_id", "7"}, {"timestamp", "1234"}, {"signature", expected}}));
    EXPECT_EQ(request->signatured, expected);
    // Hash is the bare SHA-1 in upper-case hex, here the standard result for abc, so the auth key
    // has to be appended before the call.
    EXPECT_EQ(request->Hash("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_TRUE(Logged("<color=#00C4FDFF>【Request charge/create/paypal】</color>"));

    FormBody retry;
    engine.Step(0.3);
    request->SetRequestFields(retry);
    EXPECT_EQ(retry.fields.front().first, "charge_id") << "a retry sends the list as signing left it";
    EXPECT_EQ(retry.fields[2], (std::pair<std::string, std::string>{"timestamp", "1234"})) << "and the first timestamp";
}

TEST_F(HttpRequestFixture, EmptyRecordStillCarriesTimestampAndSignature) {
    ServerTimeTool::Set(1700000000);
    HttpRequest request;
    request.api = "charge/mall";
    FormBody form;
    request.SetRequestFields(form);
    ASSERT_EQ(form.fields.size(), 2u);
    EXPECT_EQ(form.fields[0].first, "timestamp");
    // The stamp comes from the running clock, so its exact text is read back from the form and the
    // signature is rebuilt from it.
    std::string stamp = form.fields[0].second;
    EXPECT_NEAR(std::stod(stamp), 1700000000, 2);
    EXPECT_EQ(form.fields[1].second, Sha1("timestamp=" + stamp));
}

TEST_F(HttpRequestFixture, BadParametersAreLeftOutAndLogged) {
    HttpRequest request;
    request.api = "kyc/status";
    // An empty key and a null value are each dropped and logged, and the rest of the request still
    // goes out. A parameter named file is sent but not signed, which leaves timestamp=5 as the
    // whole signed text.
    request.AddParam("", "x");
    request.AddParam("kyc_level", std::monostate{});
    request.AddParam("timestamp", 5);
    request.AddFile(ToBytes("PNG"));
    request.AddParam("file", "ignored-by-signature");
    FormBody form;
    request.SetRequestFields(form);
    EXPECT_EQ(form.fields, (Fields{{"timestamp", "5"}, {"file", "ignored-by-signature"}, {"signature", Sha1("timestamp=5")}}));
    EXPECT_EQ(form.file, ToBytes("PNG"));
    EXPECT_TRUE(Logged("HttpRequest WWWForm 错误 api=kyc/status error:Key=null"));
    EXPECT_TRUE(Logged("HttpRequest WWWForm 错误 api=kyc/status error:Value=null"));
}

TEST_F(HttpRequestFixture, JsonBodyQuotesIntegersAndEndsWithTheSignature) {
    auto request = ChargeCreate();
    std::string body = request->GenPostJsonData();
    // Integers become JSON strings, and the members keep insertion order although the signature
    // covers the sorted text.
    std::string expected = R"({"name":"paypal","charge_id":"7","timestamp":"1234","signature":")" +
                           Sha1("charge_id=7&name=paypal&timestamp=1234") + "\"}";
    EXPECT_EQ(body, expected);
}

// Values are signed raw (a "picture" value with "&" as "%26") and percent-encoded in the query,
// so that the server decodes exactly what was signed.
TEST_F(HttpRequestFixture, GetPutsTheSignatureFirstAndPercentEncodesTheValues) {
    HttpRequest request;
    request.api = "charge/webview/commit";
    request.isGet = true;
    request.AddParam("url_params", "a=1&b=2");
    request.AddParam("picture_url", "p&q");
    request.AddParam("timestamp", 99);
    std::string query = request.GenGetParams();
    // The text p&q is signed and sent as p%26q, not encoded a second time to p%2526q, while
    // a=1&b=2 is signed as it stands and encoded only in the query.
    std::string sig = Sha1("picture_url=p%26q&timestamp=99&url_params=a=1&b=2");
    EXPECT_EQ(query, "signature=" + sig + "&picture_url=p%26q&timestamp=99&url_params=a%3D1%26b%3D2");
}

TEST_F(HttpRequestFixture, EnvelopeDecryptsWithTheKeyAndLeadingIvToTheSignedJsonBody) {
    auto request = ChargeCreate();
    request->UseEncrypt();
    Json envelope = Json::parse(ToText(request->GenRawBody()));
    ASSERT_EQ(envelope.size(), 3u);
    EXPECT_EQ(envelope.begin().key(), "encrypted");
    EXPECT_EQ((++envelope.begin()).key(), "timestamp");
    EXPECT_EQ(envelope["timestamp"], 1234);
    std::string encrypted = envelope["encrypted"];
    EXPECT_EQ(envelope["signature"], Sha1("encrypted=" + encrypted + "&timestamp=1234"));

    // Takes the layers off in turn: Base64, zlib, then a second Base64, which leaves the 16-byte
    // IV followed by the cipher text.
    Bytes cipherText = ToBytes(ToText(*ZlibDecompress(*Base64Decode(encrypted)).value));
    Bytes sealed = *Base64Decode(ToText(cipherText));
    Bytes iv(sealed.begin(), sealed.begin() + 16);
    Bytes body(sealed.begin() + 16, sealed.end());
    auto plain = AesCbcDecrypt(ToBytes(kEncryptKey), iv, body);
    ASSERT_TRUE(plain.ok()) << plain.error;
    // A fresh request supplies the expected JSON, since signing can reorder the parameters of the
    // one already used.
    EXPECT_EQ(ToText(*plain.value), ChargeCreate()->GenPostJsonData());
    EXPECT_TRUE(Logged("】EncryptSignature"));
}

TEST_F(HttpRequestFixture, EnvelopeOnlyWhenSwitchedOnInConfiguration) {
    ServerConfig config = ServerSettings::Config();
    // UseEncrypt alone is not enough: with this switch off, GenRawBody returns the plain signed
    // JSON.
    config.isOpenMessageEncrypt = false;
    ServerSettings::Use(config);
    auto request = ChargeCreate();
    request->UseEncrypt();
    EXPECT_EQ(ToText(request->GenRawBody()), ChargeCreate()->GenPostJsonData());
}

TEST_F(HttpRequestFixture, UnusableKeySendsAnEmptyEnvelope) {
    ServerConfig config = ServerSettings::Config();
    // Five bytes match no AES key length, so nothing can be encrypted. The envelope keeps its
    // shape, with an empty encrypted member that is still signed together with the timestamp.
    config.messageEncryptKey = "short";
    ServerSettings::Use(config);
    auto request = ChargeCreate();
    Json envelope = Json::parse(request->GenEncryptEnvelope());
    EXPECT_EQ(envelope["encrypted"], "");
    EXPECT_EQ(envelope["signature"], Sha1("encrypted=&timestamp=1234"));
}

TEST_F(HttpRequestFixture, GzipAndLoginParameters) {
    HttpRequest request;
    request.UseGZipCompress();
    request.AddLoginParams("abc");
    EXPECT_TRUE(request.zip);
    std::vector<std::string> keys;
    for (const RequestParam& p : request.Params.list()) keys.push_back(p.key);
    // The gzip flag travels as an ordinary parameter, so it comes first only because
    // UseGZipCompress was called before AddLoginParams.
    EXPECT_EQ(keys, (std::vector<std::string>{"gz_compress", "timezone", "language", "distinct_id"}));
    EXPECT_EQ(ParamText(request.Params.Find("gz_compress")->value), "1");
    EXPECT_EQ(ParamText(request.Params.Find("language")->value), "English");
}

}  // namespace
}  // namespace holdout
