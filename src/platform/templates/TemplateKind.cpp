/*
 * Looks up an object's TemplateKind component and returns a view into its string, so the view must
 * not outlive that component.
 */
#include "platform/templates/TemplateKind.h"

#include "platform/core/GameObject.h"

namespace holdout {

std::string_view InstanceKind(const GameObject& object) {
    const TemplateKind* kind = object.GetComponent<TemplateKind>();
    return kind ? std::string_view(kind->kind()) : std::string_view{};
}

}  // namespace holdout
