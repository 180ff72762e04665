#pragma once
// A notice the server may attach to any reply. This game shows none; it is kept for the record.

#include <string>

#include "net/common/JsonFields.h"

namespace holdout {

struct PopupNotice {
    int id = 0;
    int type = 0;
    int start_time = 0;
    int end_time = 0;
    std::string title;
    std::string describe;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("id", self.id);
        io("type", self.type);
        io("start_time", self.start_time);
        io("end_time", self.end_time);
        io("title", self.title);
        io("describe", self.describe);
    }
};
HOLDOUT_JSON_RECORD(PopupNotice)

}  // namespace holdout
