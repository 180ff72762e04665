#pragma once
// Text through zlib (RFC 1950) and Base64, as compressed replies and the envelope carry it.
// Failures give "" and an error line.

#include <string>
#include <string_view>

namespace holdout::HelperFuncs {

std::string ZipCompress(std::string_view text);
std::string ZipDecompress(std::string_view base64);

}  // namespace holdout::HelperFuncs
