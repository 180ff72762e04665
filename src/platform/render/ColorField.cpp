/*
 * Reads a template member as text and parses it into a colour.
 */
#include "platform/render/ColorField.h"

#include <string>

#include "platform/templates/FieldReader.h"

namespace holdout {

bool ReadColor(FieldReader& fields, std::string_view key, Color& out) {
    std::string text;
    if (!fields.Read(key, text)) return false;
    std::optional<Color> color = ParseColor(text);
    if (!color) {
        fields.Fail(key, "'" + text + "' is not a colour");
        return false;
    }
    // Written only on success, so the caller's default survives a missing or bad value.
    out = *color;
    return true;
}

}  // namespace holdout
