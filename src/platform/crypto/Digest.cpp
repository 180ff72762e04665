/*
 * Hashes the whole input in one OpenSSL call and spells the digest as hex, high half of each byte
 * first, so 0x0A becomes "0a".
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <cassert>

namespace holdout {
namespace {

std::string DigestHex(const EVP_MD* md, std::string_view data) {
    // Sized for OpenSSL's largest digest, then cut to the length the call reports: 20 bytes for
    // SHA-1, 16 for MD5.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    int ok = EVP_Digest(data.data(), data.size(), digest.data(), &size, md, nullptr);
    assert(ok == 1 && "SHA-1 and MD5 are built into every OpenSSL we link");
    (void)ok;
    digest.resize(size);
    return HexLower(digest);
}

}  // namespace

std::string Sha1Hex(std::string_view data) { return DigestHex(EVP_sha1(), data); }
std::string Md5Hex(std::string_view data) { return DigestHex(EVP_md5(), data); }

std::string HexLower(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

}  // namespace holdout
