/*
 * Checks Base64 in both directions and that decoding is strict about length, alphabet and padding.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"

namespace holdout {
namespace {

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    struct Case { const char* plain; const char* encoded; };
    // The last case, bytes ff fe 3f, splits into the values 63, 63, 56, 63 and so covers '/',
    // which plain letters do not reach.
    for (auto c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                   Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"},
                   Case{"\xff\xfe?", "//4/"}}) {
        EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(ToText(*decoded), c.plain);
    }
}

TEST(Base64, RefusesMalformedText) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!", "Zm 9", "=Zm9", "Zg==Zg==", "Zm9vY==="})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

}  // namespace
}  // namespace holdout
