#pragma once
// What `build` prints: the request exactly as it would go on the wire, as one JSON object with
// method, url, headers, contentType, body and signature (and envelopeSignature). Signature
// inputs hold the secrets and are never part of it; card numbers and CVCs are shown masked.

#include "net/common/JsonFields.h"
#include "net/gameserver/HttpRequest.h"
#include "net/paycenter/PayCenterRequest.h"

namespace holdout {

Json BuildGameServerReport(HttpRequest& request);
Json BuildPayCenterReport(PayCenterRequest& request);

}  // namespace holdout
