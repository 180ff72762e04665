#pragma once
// Reply of "kyc/status".

#include "net/gameserver/KYCStatusData.h"
#include "net/gameserver/Response.h"

namespace holdout {

class KYCStatusResponse final : public DataResponse<KYCStatusData> {};

}  // namespace holdout
