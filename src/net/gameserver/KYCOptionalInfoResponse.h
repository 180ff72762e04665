#pragma once
// Reply of "kyc/info".

#include "net/gameserver/KYCOptionalInfoData.h"
#include "net/gameserver/Response.h"

namespace holdout {

class KYCOptionalInfoResponse final : public DataResponse<KYCOptionalInfoData> {};

}  // namespace holdout
