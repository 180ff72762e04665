/*
 * Checks hex digests against known values, and random bytes for length and freshness.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Digest.h"
#include "platform/crypto/RandomBytes.h"

namespace holdout {
namespace {

TEST(Digest, Sha1AndMd5MatchTheReferenceValues) {
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(RandomBytes, GivesFreshBytesOfTheAskedLength) {
    auto a = RandomBytes(16);
    auto b = RandomBytes(16);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a.value->size(), 16u);
    // Two independent 16-byte draws coincide with a chance of 1 in 2^128, so equality means a
    // repeating source.
    EXPECT_NE(*a.value, *b.value);
    // Zero length is a success holding an empty value, not an error.
    EXPECT_TRUE(RandomBytes(0).value->empty());
}

}  // namespace
}  // namespace holdout
