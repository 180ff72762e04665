// The pay center's reply mapping: the first byte picks the reply type, the rest is its text.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "net/paycenter/GetMerchantResponse.h"
#include "net/paycenter/LaunchCreditCardResponse.h"
#include "net/paycenter/LaunchPaypalResponse.h"
#include "net/paycenter/PayCenterResponse.h"
#include "net/paycenter/QueryOrderResponse.h"

namespace {

// Besides the JSON, this asks for both error strings, so that they too are built from replies with
// odd or absent fields.
template <class Reply>
void Map(const std::string& text) {
    // Text that does not fit the type must still yield a reply here, as an exception would end the
    // run as a failure.
    Reply reply = holdout::PayCenterResponse::ToObject<Reply>(text);
    (void)reply.ToJson();
    (void)reply.ErrorString();
    (void)reply.ErrorStringToUser();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this check, data[0] would be read from an empty input and size - 1 would wrap round
    // to a huge length.
    if (size == 0) return 0;
    std::string text = holdout::fuzz::Text(data + 1, size - 1);
    // A first byte of 8 leaves 3 and picks LaunchCreditCardResponse; 9 leaves 4 and takes the
    // default.
    switch (data[0] % 5) {
        case 0: Map<holdout::PayCenterResponse>(text); break;
        case 1: Map<holdout::GetMerchantResponse>(text); break;
        case 2: Map<holdout::LaunchPaypalResponse>(text); break;
        case 3: Map<holdout::LaunchCreditCardResponse>(text); break;
        default: Map<holdout::QueryOrderResponse>(text); break;
    }
    return 0;
}
