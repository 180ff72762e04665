/*
 * Encryption and decryption are one routine, Run, told apart by a flag. It checks the key and IV
 * lengths, passes the whole input through one cipher context, and returns the output or a reason.
 * CipherFor is the single list of accepted key lengths, so IsAesKeyLength agrees with what Run
 * takes.
 */
#include "platform/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/OpenSslError.h"

namespace holdout {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

CryptoResult<Bytes> Run(const Bytes& key, const Bytes& iv, const Bytes& input, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) return CryptoResult<Bytes>::Failure("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    if (iv.size() != kAesBlockSize) return CryptoResult<Bytes>::Failure("AES IV must be 16 bytes, not " + std::to_string(iv.size()));
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return CryptoResult<Bytes>::Failure(TakeOpenSslError("AES set-up failed"));
    // PKCS#7 adds 1 to 16 bytes, a full block when the input already ends on one, so 16 bytes of
    // plain text become 32.
    Bytes out(input.size() + kAesBlockSize);
    int written = 0;
    int last = 0;
    // The final call writes behind what the update produced. When decrypting it also checks the
    // padding, which is where a wrong key usually shows.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return CryptoResult<Bytes>::Failure(TakeOpenSslError(encrypt ? "AES encryption failed" : "AES decryption failed (wrong key or padding)"));
    // Only now is the true length known; decrypted text is shorter than its input because the
    // padding is gone.
    out.resize(static_cast<std::size_t>(written + last));
    return CryptoResult<Bytes>::Success(std::move(out));
}

}  // namespace

bool IsAesKeyLength(std::size_t bytes) { return CipherFor(bytes) != nullptr; }

CryptoResult<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) { return Run(key, iv, plain, true); }

CryptoResult<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) { return Run(key, iv, cipher, false); }

}  // namespace holdout
