#pragma once
// Random identifiers (nonces, session and distinct ids) from the system's strong random source,
// each character uniform over the alphabet. They must not repeat between devices, which the
// game's seeded generator (a thousand possible seeds) could not promise.

#include <string>
#include <string_view>

namespace holdout {

std::string RandomText(std::size_t length, std::string_view alphabet);

}  // namespace holdout
