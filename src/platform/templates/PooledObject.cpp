#include "platform/templates/PooledObject.h"

#include "platform/core/InternedString.h"

namespace holdout {

// There are only as many names as templates: instances point at one copy of each.
PooledObject::PooledObject(std::string_view templateName) : templateName_(&InternedString(templateName)) {}

}  // namespace holdout
