#pragma once
// Text forms of URLs and form bodies.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace holdout {

// Percent-encodes every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~).
std::string PercentEncode(std::string_view text);

// "k1=v1&k2=v2" with keys and values percent-encoded, in the given order.
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

// Escapes what may not stand in a URL at all (spaces, control and non-ASCII bytes, quotes,
// angle and curly brackets...) and leaves everything else, "%", "&" and "=" included, as the
// caller wrote it: a query the caller encoded itself must reach the server unchanged.
std::string EscapeUnsafeUrlBytes(std::string_view url);

}  // namespace holdout
