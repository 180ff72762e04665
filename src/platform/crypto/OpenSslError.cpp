/*
 * Takes one error code, empties the queue so that no later failure reports a leftover, and returns
 * `what` alone when there was no code.
 */
#include "platform/crypto/OpenSslError.h"

#include <openssl/err.h>

namespace holdout {

std::string TakeOpenSslError(const char* what) {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string text = what;
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        text.append(": ").append(reason);
    }
    return text;
}

}  // namespace holdout
