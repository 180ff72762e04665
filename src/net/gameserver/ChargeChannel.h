#pragma once
// A payment channel of the charge server.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct ChargeChannel {
    std::string name;
    std::string method;
    std::string merchant_id;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("name", self.name);
        io("method", self.method);
        io("merchant_id", self.merchant_id);
    }
};
HOLDOUT_JSON_RECORD(ChargeChannel)

}  // namespace holdout
