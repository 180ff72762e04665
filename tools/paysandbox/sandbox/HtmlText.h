#pragma once
// Text placed into the checkout pages' HTML: every character with a meaning in markup is escaped.

#include <string>
#include <string_view>

namespace holdout::paysandbox {

std::string EscapeHtml(std::string_view text);

}  // namespace holdout::paysandbox
