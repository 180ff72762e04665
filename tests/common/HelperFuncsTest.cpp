/*
 * Pins the exact text that the shared helpers produce: amounts as decimal strings, base64 in both
 * directions, and the lines that the debug helpers hand to the log. The first two groups compare
 * return values, while the last one captures log lines through a temporary sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DebugLog.h"
#include "common/HelperFuncs.h"
#include "platform/core/Log.h"

namespace holdout {
namespace {

TEST(HelperFuncs, AutoDoubleCashWritesWholeCentsWithoutTrailingZeros) {
    struct Case { double amount; const char* text; };
    // A fraction of a cent can round up: 1.001 gives 1.01, and 19.999 carries over to 20. A tiny
    // excess such as 1.00001 is dropped instead.
    for (auto c : {Case{10, "10"}, Case{0.5, "0.5"}, Case{9.99, "9.99"}, Case{10.5, "10.5"},
                   Case{10.05, "10.05"}, Case{10.55, "10.55"}, Case{1.001, "1.01"}, Case{1.00001, "1"},
                   Case{4.99, "4.99"}, Case{0, "0"}, Case{99.9, "99.9"}, Case{19.999, "20"}})
        EXPECT_EQ(HelperFuncs::AutoDoubleCash(c.amount), c.text) << c.amount;
}

TEST(HelperFuncs, Base64OfUtf8TextRoundTripsAndRefusesJunk) {
    std::string text = "Zahlung bestätigt ✓";
    std::string encoded = HelperFuncs::StringToBase64String(text);
    EXPECT_EQ(HelperFuncs::StringToBase64String("hi"), "aGk=");
    EXPECT_EQ(HelperFuncs::Base64StringToString(encoded), text);
    EXPECT_EQ(HelperFuncs::Base64StringToString("not base64!"), "");
}

TEST(DebugLog, ColourHelpersAndNotificationWriteTaggedLines) {
    std::vector<LogLine> lines;
    int sink = Log::AddSink([&](const LogLine& line) { lines.push_back(line); });
    DebugLog::Purple("order 7");
    DebugLog::Grey("idle");
    DebugLog::LogError("boom");
    HelperFuncs::ShowNotification("<color=#00FFDFFF>Failed</color>");
    // The sink writes into the local vector, so it has to go before that vector does, and before
    // the assertion below can leave the test early.
    Log::RemoveSink(sink);

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "<color=purple>order 7</color>");
    EXPECT_EQ(lines[1].text, "<color=grey>idle</color>");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[3].text, "<color=yellow>ShowNotification = <color=#00FFDFFF>Failed</color></color>");
}

}  // namespace
}  // namespace holdout
