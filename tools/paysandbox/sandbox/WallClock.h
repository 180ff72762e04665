#pragma once
// The sandbox's clock: seconds since 1970 (UTC), the unit of every timestamp on the wire.

#include <chrono>
#include <cstdint>

namespace holdout::paysandbox {

struct WallClock {
    static std::int64_t NowSeconds() {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace holdout::paysandbox
