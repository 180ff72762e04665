#pragma once
// The name of a notification the server asks the client to raise.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct HttpNotification {
    std::string name;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) { io("name", self.name); }
};
HOLDOUT_JSON_RECORD(HttpNotification)

}  // namespace holdout
