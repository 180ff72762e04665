#pragma once
// Raw bytes as the crypto and compression functions take and give them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace holdout
