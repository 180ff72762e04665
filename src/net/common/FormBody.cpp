/*
 * Encodes each name and value separately before joining them, so an & or = inside a value becomes
 * %26 or %3D and cannot pass for a separator.
 */
#include "net/common/FormBody.h"

#include <cctype>

namespace holdout {
namespace {

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Unsigned, because isalnum needs a non-negative value and the shift must give 0 to 15: byte
    // 0xC3 becomes %C3.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

std::string FormBody::UrlEncoded() const {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        AppendEncoded(body, name);
        body += '=';
        AppendEncoded(body, value);
    }
    return body;
}

}  // namespace holdout
