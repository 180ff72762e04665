/*
 * Converts between UTF-8 bytes and code points, and counts characters without decoding. Decoding
 * does not fail on malformed input: it puts U+FFFD in place of what it cannot read and goes on.
 */
#include "platform/render/Utf8.h"

namespace holdout {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::u32string Utf8Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        int n = SequenceLength(lead);
        // Also catches a sequence cut off by the end of the text, before its missing bytes would
        // be read.
        if (n == 0 || i + n > s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Strips the length marker from the lead byte: for n = 3 the mask is 0x0F, leaving four
        // payload bits.
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        bool valid = true;
        for (int k = 1; k < n; ++k) {
            auto b = static_cast<unsigned char>(s[i + k]);
            valid = valid && (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3F);
        }
        out.push_back(valid ? c : kReplacement);
        // After a bad sequence only the lead is skipped, so byte C3 followed by 'A' gives U+FFFD
        // and then 'A'.
        i += valid ? n : 1;
    }
    return out;
}

std::string Utf8Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 3, the low six 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string Utf8Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) out += Utf8Encode(c);
    return out;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    // Continuation bytes look like 10xxxxxx; counting the others counts characters in valid text.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace holdout
