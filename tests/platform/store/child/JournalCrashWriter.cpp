// The journal crash test's child: buys over and over until it is killed, the way the game's
// payment flow uses the journal. Round N records "order-N", created at second N (durable at
// once), stores its order number "NO-N" (durable at once), then settles it: 12000 more "Money"
// and the order marked credited, or, every fourth round, the order marked failed and nothing
// credited. One Flush saves the settlement with a spread of other keys, so the save spans
// several pages of the file. A restarted writer first settles the order it finds pending, as the
// game does at start-up. Once each step returned it prints "recorded N", "numbered N", "saved N"
// or "settled N" on stdout, which the test reads to know what must have survived.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/store/ProfileDatabase.h"

namespace {

constexpr int kCredit = 12000;
constexpr int kPaddingKeys = 100;

std::string OrderId(int round) {
    return "order-" + std::to_string(round);
}

void Report(const char* step, int round) {
    std::printf("%s %d\n", step, round);
    std::fflush(stdout);
}

void Settle(holdout::ProfileDatabase& profile, int round) {
    if (round % 4 == 0) {
        profile.journal().MarkFailed(OrderId(round));
    } else {
        profile.WriteInt("Money", profile.ReadInt("Money") + kCredit);
        profile.journal().MarkCredited(OrderId(round));
    }
    for (int k = 0; k < kPaddingKeys; ++k)
        profile.WriteString("Pad" + std::to_string(k), std::to_string(round) + std::string(100, 'x'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: journal_crash_writer PROFILE\n");
        return 2;
    }
    std::unique_ptr<holdout::ProfileDatabase> profile = holdout::ProfileDatabase::Open(argv[1]);
    if (!profile) return 1;
    holdout::PurchaseJournal& journal = profile->journal();
    for (const holdout::JournalOrder& order : journal.Pending()) {
        int round = static_cast<int>(order.createdAt);
        Settle(*profile, round);
        if (!profile->FlushAndWait()) return 1;
        Report("settled", round);
    }
    for (int round = static_cast<int>(journal.All().size()) + 1;; ++round) {
        if (!journal.Record(
                {OrderId(round), "", "12000COINS", "PayC", holdout::JournalState::Pending, round}))
            return 1;
        Report("recorded", round);
        if (!journal.SetOrderNo(OrderId(round), "NO-" + std::to_string(round))) return 1;
        Report("numbered", round);
        Settle(*profile, round);
        if (!profile->FlushAndWait()) return 1;
        Report("saved", round);
    }
}
