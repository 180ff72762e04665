/*
 * Builds a P-256 key and a certificate signed with that same key, and owns both for the life of
 * the object.
 */
#pragma once
// A throw-away certificate for 127.0.0.1 that no trust store knows, made in memory.

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace holdout::testing {

struct SelfSignedCertificate {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();

    SelfSignedCertificate() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equals subject, which makes it self-signed. Signing comes last because the
        // signature covers every field set above.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSignedCertificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    // A copy would free the same two pointers a second time.
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;
};

}  // namespace holdout::testing
