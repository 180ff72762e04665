// The crash test's child: saves the profile over and over until it is killed. Every save writes
// the same round number under all of its keys (and now and then starts from an empty profile), so
// a file holding keys of two rounds, or no complete round, shows a torn save. After each save
// returns it prints the round on stdout, which the test reads to know what must have survived.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/ProfileDatabase.h"

namespace {

constexpr int kKeys = 200;

void WriteRound(holdout::ProfileDatabase& profile, int round) {
    if (round % 7 == 0) profile.ClearAll();
    for (int k = 0; k < kKeys; ++k) {
        std::string key = "Key" + std::to_string(k);
        switch (k % 3) {
            case 0: profile.WriteInt(key, round); break;
            case 1: profile.WriteFloat(key, static_cast<float>(round)); break;
            default: profile.WriteString(key, std::to_string(round) + std::string(static_cast<std::size_t>(k), 'x'));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profile_crash_writer PROFILE\n");
        return 2;
    }
    std::unique_ptr<holdout::ProfileDatabase> profile = holdout::ProfileDatabase::Open(argv[1]);
    if (!profile) return 1;
    // A restarted writer goes on from the round it finds, so rounds only ever grow.
    for (int round = profile->ReadInt("Key0") + 1;; ++round) {
        WriteRound(*profile, round);
        if (!profile->FlushAndWait()) return 1;
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
