/*
 * Keeps one string per distinct text in a mutex-guarded set, whose elements stay put when it
 * rehashes.
 */
#include "platform/core/InternedString.h"

#include <mutex>
#include <unordered_set>

namespace holdout {

const std::string& InternedString(std::string_view text) {
    static auto* strings = new std::unordered_set<std::string>;
    static std::mutex guard;
    std::lock_guard lock(guard);
    return *strings->emplace(text).first;
}

}  // namespace holdout
