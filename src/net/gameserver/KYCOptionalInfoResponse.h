#pragma once
// Reply of "kyc/info".

#include "net/gameserver/KYCOptionalInfoResponseData.h"
#include "net/gameserver/Response.h"

namespace holdout {

class KYCOptionalInfoResponse final : public DataResponse<KYCOptionalInfoResponseData> {};

}  // namespace holdout
