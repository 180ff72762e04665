#pragma once
// Reply of "kyc/submit".

#include "net/gameserver/KYCCompleteData.h"
#include "net/gameserver/Response.h"

namespace holdout {

class KYCCompleteResponse final : public DataResponse<KYCCompleteData> {};

}  // namespace holdout
