#pragma once
// Reply of "kyc/reward".

#include "net/gameserver/KYCOptionalGetRewardData.h"
#include "net/gameserver/Response.h"

namespace holdout {

class KYCOptionalGetRewardResponse final : public DataResponse<KYCOptionalGetRewardData> {};

}  // namespace holdout
