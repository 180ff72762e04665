#pragma once
// Base-address checks: secrets-derived signatures and card data travel in clear text only to
// this machine.

#include <string_view>

namespace holdout {

// The host part of "scheme://[user@]host[:port][/path]"; "" when there is none.
std::string_view UrlHost(std::string_view url);
// localhost, 127.0.0.0/8 or [::1].
bool IsLoopbackHost(std::string_view host);
// https anywhere, or http to a loopback host.
bool IsSafeBaseUrl(std::string_view url);

}  // namespace holdout
