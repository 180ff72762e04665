#pragma once
// One waiting indicator: its UI object, its description line and whether it is showing.

#include <string>

#include "platform/core/ObjectRef.h"

namespace holdout {

struct WaittingCell {
    ObjectRef gob;            // "Waitting_" + its first parent's name
    ObjectRef text;           // the description line, the child at "Content/Text"
    std::string description;  // the text the line shows; the front end's label reads it
    int status = 0;           // 1 while shown, 0 once hidden
};

}  // namespace holdout
