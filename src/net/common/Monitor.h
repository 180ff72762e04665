#pragma once
// URL fragments that the payment web view watches for the end of a payment.

#include <string>
#include <vector>

#include "net/common/JsonFields.h"

namespace holdout {

struct Monitor {
    std::vector<std::string> sub_string;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("sub_string", self.sub_string);
    }
};
HOLDOUT_JSON_RECORD(Monitor)

}  // namespace holdout
