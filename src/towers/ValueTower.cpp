/*
 * Registers the template fields of the dragged tower item and, when the item wakes, turns its two
 * marker names into object references.
 */
#include "towers/ValueTower.h"

#include "platform/core/GameObject.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "ValueTower", "valueTower": 0, "sideBlue": "SideBlue", "sideRed": "SideRed"}
const ComponentRegistration<ValueTower> valueTowerRegistration("ValueTower", [](ValueTower& item, FieldReader& f) {
    f.Read("valueTower", item.valueTower);
    f.Read("sideBlue", item.sideBlueChild);
    f.Read("sideRed", item.sideRedChild);
});

// Null when the parent has no child of that name.
GameObject* Child(Transform& parent, const std::string& name) {
    Transform* child = parent.Find(name);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

// The names are template data, so they must be filled in before this runs.
void ValueTower::Awake() {
    sideBlue = Child(transform(), sideBlueChild);
    sideRed = Child(transform(), sideRedChild);
}

}  // namespace holdout
