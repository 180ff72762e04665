#pragma once
// How much of a request the sandbox reads. The game's largest, a card launch, is under 1 KB;
// its JSON bodies are flat objects of parameters (the envelope, the signed body inside it).

#include <cstddef>

#include "net/common/BoundedJson.h"

namespace holdout::paysandbox {

inline constexpr std::size_t kMostRequestBytes = 1u << 20;
inline constexpr JsonLimits kRequestJsonLimits{kMostRequestBytes, 8};

}  // namespace holdout::paysandbox
