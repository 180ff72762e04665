#pragma once
// Storage that a burst of work left behind (the first steps of a level file every pair at once)
// is given back once a step needs far less of it; the storage of ordinary steps is kept, so they
// allocate nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace holdout {

// Keeps `v`'s contents; `used` is what a step now needs (at least v.size()).
template <class T>
void ReleaseSlack(std::vector<T>& v, std::size_t used) {
    constexpr std::size_t kKeptBytes = 64 * 1024;
    constexpr std::size_t kSlackFactor = 8;
    if (v.capacity() * sizeof(T) <= kKeptBytes || v.capacity() <= kSlackFactor * used) return;
    std::vector<T> smaller;
    smaller.reserve(std::max(2 * used, kKeptBytes / sizeof(T)));
    smaller.assign(v.begin(), v.end());
    v.swap(smaller);
}

}  // namespace holdout
