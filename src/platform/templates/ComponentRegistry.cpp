/*
 * Holds one program-wide map from type name to component kind, which Register fills and Find and
 * TypeNames read.
 */
#include "platform/templates/ComponentRegistry.h"

#include <cassert>

namespace holdout {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;  // built on first use, so registrations at start-up are safe
    return registry;
}

void ComponentRegistry::Register(std::string typeName, Kind kind) {
    // emplace keeps the kind registered first; a duplicate name stops at the assert where asserts
    // are on.
    bool added = kinds_.emplace(std::move(typeName), std::move(kind)).second;
    assert(added && "two component kinds registered under one name");
    (void)added;
}

const ComponentRegistry::Kind* ComponentRegistry::Find(std::string_view typeName) const {
    // The pointer returned stays valid as more kinds are registered, since map entries do not
    // move.
    auto it = kinds_.find(typeName);
    return it == kinds_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, kind] : kinds_) names.push_back(name);
    return names;
}

}  // namespace holdout
