#pragma once
// Reads a colour member of a template ("#RRGGBB", "#RRGGBBAA" or a colour name).

#include <string_view>

#include "platform/render/Color.h"

namespace holdout {

class FieldReader;

// True when the member was present and a colour; a bad value is recorded as the field's error.
bool ReadColor(FieldReader& fields, std::string_view key, Color& out);

}  // namespace holdout
