#pragma once
// What a crypto or compression call gives back: the value, or a readable reason it failed.

#include <optional>
#include <string>
#include <utility>

namespace holdout {

template <class T>
struct CryptoResult {
    std::optional<T> value;
    std::string error;  // empty on success; never holds key material

    bool ok() const { return value.has_value(); }
    static CryptoResult Success(T v) { return {std::move(v), {}}; }
    static CryptoResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace holdout
