/*
 * Checks zlib compression by header, size and round trip, and that decompression reports an error
 * for damaged or overlong data.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Zlib.h"

namespace holdout {
namespace {

TEST(Zlib, CompressesToAZlibStreamAndBack) {
    Bytes text = ToBytes(std::string(3000, 'a') + "{\"code\":0}");
    auto stream = ZlibCompress(text);
    ASSERT_TRUE(stream.ok());
    // The 2-byte header and 4-byte checksum alone make 6 bytes; this also guards the indexing
    // below.
    ASSERT_GE(stream.value->size(), 6u);
    EXPECT_EQ((*stream.value)[0], 0x78) << "RFC 1950 header, deflate with a 32K window";
    EXPECT_EQ((*stream.value)[1], 0x9c) << "default compression level";
    EXPECT_LT(stream.value->size(), text.size());
    EXPECT_EQ(ZlibDecompress(*stream.value).value, text);

    // "hello" as another zlib writes it.
    Bytes hello{0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
    EXPECT_EQ(ZlibDecompress(hello).value, ToBytes("hello"));
}

TEST(Zlib, RefusesBrokenStreamsAndOversizedOutput) {
    Bytes hello = *ZlibCompress(ToBytes("hello")).value;
    // Cuts into the 4-byte checksum at the end, so the compressed data itself is still whole.
    Bytes truncated(hello.begin(), hello.end() - 3);
    Bytes badChecksum = hello;
    badChecksum.back() ^= 1;
    for (const Bytes& bad : {Bytes{}, ToBytes("not zlib at all"), truncated, badChecksum}) {
        auto result = ZlibDecompress(bad);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.error.empty());
    }
    Bytes bomb = *ZlibCompress(Bytes(1 << 20, 0)).value;
    // The second argument caps the output: 1 MiB of zeros is refused at 1000 bytes but fits the
    // default limit.
    EXPECT_FALSE(ZlibDecompress(bomb, 1000).ok());
    EXPECT_TRUE(ZlibDecompress(bomb).ok());
}

}  // namespace
}  // namespace holdout
