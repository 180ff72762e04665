#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding). Decoding is strict: a character outside the
// alphabet, a wrong length or misplaced padding is refused rather than guessed at.

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace holdout {

std::string Base64Encode(const Bytes& bytes);
std::string Base64Encode(std::string_view text);
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace holdout
