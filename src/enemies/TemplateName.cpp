/*
 * Points each name at its interned string, so name_ is never null.
 */
#include "enemies/TemplateName.h"

#include "platform/core/InternedString.h"

namespace holdout {

TemplateName::TemplateName() : TemplateName(std::string_view{}) {}

TemplateName::TemplateName(std::string_view name) : name_(&InternedString(name)) {}

}  // namespace holdout
