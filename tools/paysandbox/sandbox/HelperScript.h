#pragma once
// The helper script the card page gets injected: it defines `all`, which the web view calls a
// second later. `all` fills in the 3-D Secure code and sends the form, the way a provider's helper
// completes a verification for the player, and marks the page so that a test sees it ran: the
// title becomes kRanTitle and a line with the id "helper" appears. It runs on any checkout page;
// only the card page has a code field, and a code already typed is left for the player to send.

#include <string>

namespace holdout::paysandbox {

struct HelperScript {
    static constexpr const char* kRanTitle = "Checkout - helper ran";

    static std::string Source();
    // The script as both servers carry it: Base64 of its text.
    static std::string Base64Text();
};

}  // namespace holdout::paysandbox
