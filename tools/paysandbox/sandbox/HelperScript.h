#pragma once
// The helper script the card page gets injected: it defines `all`, which the web view calls a
// second later, and fills in the 3-D Secure code the way a provider's helper pre-fills a form.

#include <string>

namespace holdout::paysandbox {

struct HelperScript {
    static std::string Source();
    // The script as both servers carry it: Base64 of its text.
    static std::string Base64Text();
};

}  // namespace holdout::paysandbox
