#pragma once
// A form field the server asks the player to fill in (recommend and card replies).

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct ChargeFormField {
    std::string key;
    std::string type;
    std::string title;
    std::string placeholder;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("key", self.key);
        io("type", self.type);
        io("title", self.title);
        io("placeholder", self.placeholder);
    }
};
HOLDOUT_JSON_RECORD(ChargeFormField)

}  // namespace holdout
