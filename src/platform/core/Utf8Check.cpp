/*
 * CharacterAt measures the character at an offset, and both the validity test and the repairing
 * copy walk the text by the lengths it returns. They differ on 0: the test gives up, the copy
 * writes a replacement. Cutting a prefix looks only at continuation bits, so it neither validates
 * nor repairs.
 */
#include "platform/core/Utf8Check.h"

namespace holdout {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid character at `at`, or 0 when the bytes there are not one.
std::size_t CharacterAt(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards lies past U+10FFFF, so they
    // get length 0, as a stray continuation byte does.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if (!Continuation(byte(k))) return 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char second = byte(1);
    if (lead == 0xE0 && second < 0xA0) return 0;
    if (lead == 0xED && second > 0x9F) return 0;
    if (lead == 0xF0 && second < 0x90) return 0;
    if (lead == 0xF4 && second > 0x8F) return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = CharacterAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte dropped; if it continues a character, the cut lies inside one.
    // For the bytes 61 C3 A9 and a limit of 2, end steps back from 2 to 1.
    std::size_t end = maxBytes;
    while (end > 0 && Continuation(static_cast<unsigned char>(text[end]))) --end;
    return text.substr(0, end);
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = CharacterAt(text, i);
        out += n == 0 ? kReplacement : text.substr(i, n);
        // Skipping a single byte keeps a valid character right behind a broken lead: E2 41 becomes
        // U+FFFD and "A".
        i += n == 0 ? 1 : n;
    }
    return out;
}

}  // namespace holdout
