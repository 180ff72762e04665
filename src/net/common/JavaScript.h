#pragma once
// A script the payment web view runs on pages whose address contains `sub_string`.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct JavaScript {
    std::string sub_string;
    std::string script;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("sub_string", self.sub_string);
        io("script", self.script);
    }
};
HOLDOUT_JSON_RECORD(JavaScript)

}  // namespace holdout
