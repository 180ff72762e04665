#pragma once
// An encrypted helper script of a card launch: "IV#ciphertext" for pages containing `sub_string`.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct PayCenterHelper {
    std::string sub_string;
    std::string content;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("sub_string", self.sub_string);
        io("content", self.content);
    }
};
HOLDOUT_JSON_RECORD(PayCenterHelper)

}  // namespace holdout
