#pragma once
// The pay center's answer to a card launch: the PayPal launch's members, the form fields a
// "wait_form" step asks for, the request id and the encrypted helper scripts.

#include <string>
#include <vector>

#include "net/common/ChargeFormField.h"
#include "net/common/JavaScript.h"
#include "net/paycenter/LaunchPaypalResponse.h"
#include "net/paycenter/PayCenterHelper.h"
#include "net/paycenter/PayCenterResponse.h"

namespace holdout {

struct LaunchCreditCardData : LaunchPaypalData {
    std::vector<ChargeFormField> fields;
    std::string request_id;
    std::vector<PayCenterHelper> helpers;

    // The helper scripts decrypted with the app secret; helpers that are incomplete, not
    // "IV#ciphertext" or do not decrypt are skipped.
    std::vector<JavaScript> HelperToJavaScript() const;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        LaunchPaypalData::Fields(io, self);
        io("fields", self.fields);
        io("request_id", self.request_id);
        io("helpers", self.helpers);
    }
};
HOLDOUT_JSON_RECORD(LaunchCreditCardData)

using LaunchCreditCardResponse = PayCenterDataResponse<LaunchCreditCardData>;

}  // namespace holdout
