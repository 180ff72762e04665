/*
 * Packs three bytes into a 24-bit number and reads it as four 6-bit digits, or the reverse. The
 * decode table is computed at compile time from the same alphabet the encoder indexes, so the two
 * cannot disagree. Empty input gives empty output both ways.
 */
#include "platform/crypto/Base64.h"

#include <array>

namespace holdout {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each alphabet character; -1 for everything else.
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> kDecode = MakeDecodeTable();

int ValueOf(char c) { return kDecode[static_cast<unsigned char>(c)]; }

}  // namespace

std::string Base64Encode(std::string_view text) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((text.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < text.size(); i += 3) {
        std::size_t left = text.size() - i;
        // The cast to an unsigned byte keeps a negative char from setting the chunk's upper bits.
        // "Man" packs to 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        std::uint32_t chunk = static_cast<std::uint8_t>(text[i]) << 16;
        if (left > 1) chunk |= static_cast<std::uint8_t>(text[i + 1]) << 8;
        if (left > 2) chunk |= static_cast<std::uint8_t>(text[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::string Base64Encode(const Bytes& bytes) {
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two trailing "=" count as padding; a further one stays in the data, where the
    // table's -1 refuses it.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t chunk = 0;
    std::size_t data = text.size() - padding;
    for (std::size_t i = 0; i < data; ++i) {
        int value = ValueOf(text[i]);
        if (value < 0) return std::nullopt;
        chunk = (chunk << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            out.push_back(static_cast<std::uint8_t>(chunk >> 16));
            out.push_back(static_cast<std::uint8_t>(chunk >> 8));
            out.push_back(static_cast<std::uint8_t>(chunk));
            chunk = 0;
        }
    }
    // The tail is 0, 2 or 3, since the length is a multiple of 4 and at most two characters are
    // padding. Two characters carry 12 bits, of which the low 4 are filler: "TQ==" gives 19 and
    // 16, chunk 0x4D0, and the shift leaves 0x4D. Three carry 18 bits with 2 of filler.
    std::size_t tail = data % 4;  // characters of the last, padded group
    if (tail == 2) out.push_back(static_cast<std::uint8_t>(chunk >> 4));
    if (tail == 3) {
        out.push_back(static_cast<std::uint8_t>(chunk >> 10));
        out.push_back(static_cast<std::uint8_t>(chunk >> 2));
    }
    return out;
}

}  // namespace holdout
