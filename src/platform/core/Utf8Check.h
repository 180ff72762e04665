#pragma once
// Strict UTF-8 checks for text that leaves the game as JSON or into the profile, where a stray
// byte would make every later printout fail: no overlong forms, no surrogates, nothing above
// U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace holdout {

bool IsValidUtf8(std::string_view text);
// The longest start of `text` of at most `maxBytes` bytes that does not end inside a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);
// `text` with every byte that is not part of a valid character replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace holdout
