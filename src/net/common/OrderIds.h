#pragma once
// Identifiers the payment code makes on the device: order ids, random ids, the player id.

#include <string>
#include <string_view>

namespace holdout::HelperFuncs {

constexpr std::string_view DistinctIdTable = "0123456789abcdefghijklmnopqrstuvwxyz";

// The player's numeric id, as the payment configuration holds it.
int GetUserId();
// "yyyy-M-d-<GetTimeStamp()>-<random 100000..999998>-<userId>", local date without zero padding.
std::string GenerateOrderId(int userId);
// Milliseconds since 1970 of the local wall clock (so shifted by the device's UTC offset).
std::string GetTimeStamp();
// `n` characters of DistinctIdTable; "" for n <= 0.
std::string CreateRandomIds(int n);

}  // namespace holdout::HelperFuncs
