#pragma once
// Reply of "charge/form/commit": the result code alone.

#include "net/gameserver/Response.h"

namespace holdout {

class ChargeFormCommitResponse final : public Response {};

}  // namespace holdout
