#pragma once
// UTF-8 helpers for text that is kept as bytes but edited and measured in characters.

#include <string>
#include <string_view>

namespace holdout {

std::u32string Utf8Decode(std::string_view utf8);  // invalid bytes become U+FFFD
std::string Utf8Encode(std::u32string_view text);
std::string Utf8Encode(char32_t c);
std::size_t Utf8Length(std::string_view utf8);

}  // namespace holdout
