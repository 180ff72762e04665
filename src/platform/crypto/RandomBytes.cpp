/*
 * Fills a buffer of the asked size from RAND_bytes; a count of 0 succeeds with an empty buffer,
 * and a failed draw returns the error without the buffer.
 */
#include "platform/crypto/RandomBytes.h"

#include <openssl/rand.h>

#include "platform/crypto/OpenSslError.h"

namespace holdout {

CryptoResult<Bytes> RandomBytes(std::size_t count) {
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        return CryptoResult<Bytes>::Failure(TakeOpenSslError("no random bytes"));
    return CryptoResult<Bytes>::Success(std::move(out));
}

}  // namespace holdout
