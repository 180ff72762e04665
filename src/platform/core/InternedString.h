#pragma once
// One lasting copy of each distinct string of a kind that is few but read by many objects (tags,
// template names), so that each object points at it instead of holding its own copy. Equal texts
// give the same copy. Copies are never given back: objects may still read theirs while they go
// during program exit.

#include <string>
#include <string_view>

namespace holdout {

const std::string& InternedString(std::string_view text);

}  // namespace holdout
