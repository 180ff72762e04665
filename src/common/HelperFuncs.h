#pragma once
// Small helpers the store and payment screens share: the notification hook, the price text and
// Base64 of text. The network helpers (order ids, user id, zlib text) extend this namespace in
// net/gameserver/.

#include <functional>
#include <string>
#include <string_view>

namespace holdout::HelperFuncs {

// The one hook through which payment screens tell the player something ("Failed", ...): a line
// in the debug log, and the screen's notice once one is installed.
void ShowNotification(std::string_view text);
// Null removes it.
void SetNotificationPresenter(std::function<void(std::string_view)> presenter);

// A price in dollars as the labels show it: whole cents, rounded up past the fourth decimal;
// "10" for 10.00, "10.5" for 10.50, "10.05" as it is.
std::string AutoDoubleCash(double amount);

// Base64 of the text's UTF-8 bytes, and back. Text that is not Base64 gives "" and a warning.
std::string StringToBase64String(std::string_view text);
std::string Base64StringToString(std::string_view base64);

}  // namespace holdout::HelperFuncs
