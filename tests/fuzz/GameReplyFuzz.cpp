// The game server's reply mapping: the first byte picks the reply type, the rest is its text.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "net/gameserver/ChargeCreateResponse.h"
#include "net/gameserver/ChargeMallResponse.h"
#include "net/gameserver/KYCStatusResponse.h"
#include "net/gameserver/QueryOrderPayCResponse.h"
#include "net/gameserver/Response.h"

namespace {

// Maps the text to one reply type and writes it back as JSON. Neither result is compared; the run
// looks for crashes and escaping exceptions.
template <class Reply>
void Map(const std::string& text) {
    Reply reply = holdout::Response::ToObject<Reply>(text);
    (void)reply.ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no first byte to pick a type with.
    if (size == 0) return 0;
    std::string text = holdout::fuzz::Text(data + 1, size - 1);
    // The remainder makes any byte valid: 7 gives 2, a ChargeCreateResponse, and a remainder of 4
    // falls to default.
    switch (data[0] % 5) {
        case 0: Map<holdout::Response>(text); break;
        case 1: Map<holdout::ChargeMallResponse>(text); break;
        case 2: Map<holdout::ChargeCreateResponse>(text); break;
        case 3: Map<holdout::QueryOrderPayCResponse>(text); break;
        default: Map<holdout::KYCStatusResponse>(text); break;
    }
    return 0;
}
