#pragma once
// Reply of "kyc/token".

#include "net/gameserver/KYCTokenData.h"
#include "net/gameserver/Response.h"

namespace holdout {

class KYCTokenResponse final : public DataResponse<KYCTokenData> {};

}  // namespace holdout
