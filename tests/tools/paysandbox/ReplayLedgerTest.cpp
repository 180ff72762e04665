/*
 * Checks how a ledger answers a key it has seen: same parameters replay the stored reply, others
 * conflict, and neither runs the handler. Time is passed in as a number, so expiry is tested
 * without waiting. A counter in the handler shows which requests really ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "paysandbox/sandbox/ReplayLedger.h"

namespace holdout::paysandbox {
namespace {

constexpr std::int64_t kNow = 1700000000;
constexpr int kWindow = 900;

// Runs a request under `key` at `now`, expiring a window after now; counts the handler's runs.
struct Ledger {
    explicit Ledger(std::size_t capacity = 8000) : ledger(capacity) {}
    ReplayLedger ledger;
    int handled = 0;

    ReplayLedger::Verdict Send(const std::string& key, std::int64_t now = kNow, const std::string& params = "p") {
        // The n-th handled request stores "reply n", so a replay leaves `handled` unchanged.
        return ledger
            .Run(key, params, now, ReplayExpiry(now, now, kWindow), [&] { return "reply " + std::to_string(++handled); })
            .verdict;
    }
};

TEST(ReplayLedgerTest, AKeyIsKeptForItsWindowHoweverManyOthersCome) {
    Ledger l;
    EXPECT_EQ(l.Send("first"), ReplayLedger::Verdict::Fresh);
    for (int i = 0; i < 5000; ++i) l.Send("other" + std::to_string(i));  // more than were ever kept by count
    // The last second of the window, 1700000900, still counts as inside it.
    EXPECT_EQ(l.Send("first", kNow + kWindow), ReplayLedger::Verdict::Replay);
    EXPECT_EQ(l.Send("first", kNow + kWindow, "other params"), ReplayLedger::Verdict::Conflict);
    EXPECT_EQ(l.handled, 5001);

    // Once its timestamp is out of the window, a replay is refused for its timestamp anyway.
    l.Send("later", kNow + kWindow + 1);
    // At 1700000901 all 5001 older keys have expired, leaving only "later".
    EXPECT_EQ(l.ledger.size(), 1u);
}

TEST(ReplayLedgerTest, AFullLedgerRefusesNewKeysAndForgetsNothing) {
    Ledger l(2);
    l.Send("a");
    l.Send("b");
    // Both kept keys are still in their window, so neither makes room.
    EXPECT_EQ(l.Send("c"), ReplayLedger::Verdict::Full);
    EXPECT_EQ(l.Send("a"), ReplayLedger::Verdict::Replay);
    EXPECT_EQ(l.handled, 2);
}

TEST(ReplayLedgerTest, AReplyThatNoLongerAnswersIsHandledAfresh) {
    ReplayLedger ledger;
    int handled = 0;
    auto send = [&](bool stillAnswers) {
        return ledger.Run("k", "p", kNow, kNow + kWindow, [&] { return std::to_string(++handled); },
                          [&](const std::string&) { return stillAnswers; });
    };
    send(true);
    EXPECT_EQ(send(true).reply, "1");
    // The stored "1" is turned down, so the handler runs a second time.
    EXPECT_EQ(send(false).reply, "2");
}

TEST(ReplayLedgerTest, ExpiryNeverOverflowsAndWithoutAWindowNeverComes) {
    // The window counts from the later of timestamp and now: 1700000900 here, 1700000910 below.
    EXPECT_EQ(ReplayExpiry(kNow - 10, kNow, kWindow), kNow + kWindow);
    EXPECT_EQ(ReplayExpiry(kNow + 10, kNow, kWindow), kNow + 10 + kWindow);
    EXPECT_EQ(ReplayExpiry(INT64_MIN, kNow, 0), INT64_MAX);
}

}  // namespace
}  // namespace holdout::paysandbox
