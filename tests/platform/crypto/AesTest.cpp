/*
 * Checks AES in CBC mode against a published vector, by round trips at each key length, and with
 * inputs it must refuse. Results carry either a value or an error text, so ok() is asserted before
 * a value is read.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Digest.h"

namespace holdout {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes out;
    // Takes two digits at a time, so "2b7e" gives 0x2b, 0x7e. An odd last digit is dropped, and
    // std::stoi throws if a pair does not begin with a hex digit.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(Aes, MatchesTheCbcReferenceVectorAndPadsAWholeBlock) {
    // NIST SP 800-38A, F.2.1 (CBC-AES128), first block.
    Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = AesCbcEncrypt(key, iv, plain);
    ASSERT_TRUE(cipher.ok()) << cipher.error;
    ASSERT_EQ(cipher.value->size(), 32u) << "PKCS#7 adds a full block to block-sized input";
    // Only the first 16 bytes are compared: in CBC they depend on key, IV and first block alone,
    // so the added padding block cannot change them.
    EXPECT_EQ(HexLower(Bytes(cipher.value->begin(), cipher.value->begin() + 16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(AesCbcDecrypt(key, iv, *cipher.value).value, plain);
}

TEST(Aes, RoundTripsWithEveryKeyLength) {
    Bytes iv(16, 7);
    // These 35 bytes do not fill a block, so 13 bytes of padding bring the ciphertext to 48.
    Bytes plain = ToBytes("{\"charge_id\":\"7\",\"signature\":\"abc\"}");
    for (std::size_t length : {16u, 24u, 32u}) {
        Bytes key(length, 0x41);
        auto cipher = AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(cipher.ok()) << length;
        EXPECT_EQ(cipher.value->size() % 16, 0u);
        EXPECT_EQ(AesCbcDecrypt(key, iv, *cipher.value).value, plain) << length;
    }
}

TEST(Aes, RefusesBadKeysIvsAndCiphertext) {
    Bytes key(16, 1);
    Bytes iv(16, 2);
    EXPECT_FALSE(AesCbcEncrypt(Bytes(15, 1), iv, {}).ok());
    EXPECT_FALSE(AesCbcEncrypt(key, Bytes(8, 2), {}).ok());
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes(17, 0)).ok()) << "not a whole number of blocks";
    auto cipher = AesCbcEncrypt(key, iv, ToBytes("hello"));
    ASSERT_TRUE(cipher.ok());
    Bytes tampered = *cipher.value;
    // Changing one ciphertext byte scrambles the block it decrypts to, and the padding no longer
    // fits. Key, IV and text are fixed, so the outcome is the same on each run.
    tampered.back() ^= 0x5a;
    auto broken = AesCbcDecrypt(key, iv, tampered);
    EXPECT_FALSE(broken.ok());
    EXPECT_FALSE(broken.error.empty());
}

}  // namespace
}  // namespace holdout
