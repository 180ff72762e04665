#include "common/HelperFuncs.h"

#include <cmath>
#include <cstdio>

#include "common/DebugLog.h"
#include "platform/crypto/Base64.h"

namespace holdout::HelperFuncs {

namespace {

std::function<void(std::string_view)>& Presenter() {
    static std::function<void(std::string_view)> presenter;
    return presenter;
}

}  // namespace

void ShowNotification(std::string_view text) {
    DebugLog::Yellow(std::string("ShowNotification = ").append(text));
    if (Presenter()) Presenter()(text);
}

void SetNotificationPresenter(std::function<void(std::string_view)> presenter) { Presenter() = std::move(presenter); }

std::string AutoDoubleCash(double amount) {
    if (!std::isfinite(amount)) return "0";
    // Cut to four decimals first, so a float's noise (9.99 stored as 9.98999...) cannot push
    // the price up a cent; only a real fraction of a cent does.
    double hundredths = std::floor(amount * 10000) / 100;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::ceil(hundredths) / 100);
    std::string cash = text;
    std::size_t dot = cash.find('.');
    if (cash.compare(dot + 1, 2, "00") == 0) return cash.substr(0, dot);
    if (cash[dot + 2] == '0') return cash.substr(0, dot + 2);
    return cash;
}

std::string StringToBase64String(std::string_view text) { return Base64Encode(text); }

std::string Base64StringToString(std::string_view base64) {
    auto bytes = Base64Decode(base64);
    if (!bytes) {
        DebugLog::LogWarning("Base64StringToString: the text is not Base64");
        return "";
    }
    return ToText(*bytes);
}

}  // namespace holdout::HelperFuncs
