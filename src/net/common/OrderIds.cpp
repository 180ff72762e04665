/*
 * Builds order ids from the local date, a millisecond stamp, a random number and the player's id,
 * joined by dashes.
 */
#include "net/common/OrderIds.h"

#include <chrono>
#include <ctime>

#include "common/RandomCenter.h"
#include "net/common/LocalClock.h"
#include "net/common/RandomText.h"
#include "net/config/ServerSettings.h"

namespace holdout::HelperFuncs {

int GetUserId() { return ServerSettings::UserId(); }

std::string GenerateOrderId(int userId) {
    std::tm local = LocalClock::Now();
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give "2024-1".
    std::string id = std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
                     std::to_string(local.tm_mday);
    id += "-" + GetTimeStamp();
    id += "-" + std::to_string(RandomCenter::Instance().GetIntRange(100000, 999999));
    id += "-" + std::to_string(userId);
    return id;
}

std::string GetTimeStamp() {
    auto now = std::chrono::system_clock::now();
    long long utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // At UTC+5:30 this adds 19800 x 1000 = 19,800,000 ms.
    return std::to_string(utcMs + LocalClock::UtcOffsetSeconds() * 1000LL);
}

// The test must come before the cast, which would turn a negative count into a huge length.
std::string CreateRandomIds(int n) { return n <= 0 ? "" : RandomText(static_cast<std::size_t>(n), DistinctIdTable); }

}  // namespace holdout::HelperFuncs
