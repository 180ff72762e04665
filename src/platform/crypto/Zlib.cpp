/*
 * Compresses in one call into a worst-case buffer, but inflates in a loop through a fixed chunk
 * because the output size is not known beforehand. Inflating succeeds only when the stream reaches
 * its end; otherwise the partial output is dropped and a reason returned.
 */
#include "platform/crypto/Zlib.h"

#include <zlib.h>

#include <array>

namespace holdout {
namespace {

std::string ZlibError(const char* what, int code, const z_stream& stream) {
    std::string text = what;
    // zlib leaves msg null for some errors, so the general text for the code stands in.
    text.append(": ").append(stream.msg ? stream.msg : zError(code));
    return text;
}

}  // namespace

CryptoResult<Bytes> ZlibCompress(const Bytes& data) {
    // `size` goes into compress2 as the room available and comes back as the bytes written, hence
    // the resize afterwards.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes out(size);
    int code = compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
    if (code != Z_OK) return CryptoResult<Bytes>::Failure(std::string("compression failed: ") + zError(code));
    out.resize(size);
    return CryptoResult<Bytes>::Success(std::move(out));
}

CryptoResult<Bytes> ZlibDecompress(const Bytes& stream, std::size_t maxOutput) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return CryptoResult<Bytes>::Failure("inflate set-up failed");
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    Bytes out;
    std::array<Bytef, 16384> chunk;
    int code = Z_OK;
    while (code == Z_OK) {
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        code = inflate(&z, Z_NO_FLUSH);
        if (code == Z_BUF_ERROR && z.avail_in == 0) break;  // the stream ended before its trailer
        out.insert(out.end(), chunk.data(), z.next_out);
        // Tested after each chunk, so `out` passes the limit by at most 16384 bytes before the
        // call gives up.
        if (out.size() > maxOutput) {
            inflateEnd(&z);
            return CryptoResult<Bytes>::Failure("inflated data exceeds " + std::to_string(maxOutput) + " bytes");
        }
    }
    // The result is built before inflateEnd because the error text reads from `z`.
    CryptoResult<Bytes> result = code == Z_STREAM_END ? CryptoResult<Bytes>::Success(std::move(out))
                                 : CryptoResult<Bytes>::Failure(ZlibError("not a complete zlib stream", code, z));
    inflateEnd(&z);
    return result;
}

}  // namespace holdout
