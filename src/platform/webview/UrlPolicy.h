#pragma once
// Which addresses a web view may load, and how addresses are written to logs and screens.

#include <string>
#include <string_view>

namespace holdout {

// https anywhere, http only on loopback (127.0.0.0/8, ::1, localhost); nothing else
// (javascript:, file:, data:, intent:, ...).
bool IsLoadableWebViewUrl(std::string_view url);

// The address without its query string and fragment, which carry payment tokens:
// "https://pay.example/checkout?token=abc#done" gives "https://pay.example/checkout".
std::string RedactedUrl(std::string_view url);

}  // namespace holdout
