/*
 * Escapes text byte by byte, copying a byte or writing it as "%" and two hex digits, depending on
 * which of two character sets the caller needs.
 */
#include "platform/http/UrlText.h"

#include <string_view>

namespace holdout {
namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

// 0xE9 gives 14 and 9, so "%E9". The byte must be unsigned, or the shift could yield a negative
// index.
void AppendEscaped(std::string& out, unsigned char byte) {
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool MayNotStandInUrl(unsigned char c) {
    return c <= 0x20 || c >= 0x7F ||
           std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // Even an empty first field leaves "=" in the output, so the separator is right: ("", "")
        // and ("a", "b c") give "=&a=b%20c".
        if (!out.empty()) out += '&';
        out += PercentEncode(key);
        out += '=';
        out += PercentEncode(value);
    }
    return out;
}

// Since "%" is kept, a second pass changes nothing: "a b%20c" becomes "a%20b%20c" and stays so.
std::string EscapeUnsafeUrlBytes(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (MayNotStandInUrl(c)) {
            AppendEscaped(out, c);
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace holdout
