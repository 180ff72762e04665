#pragma once
// Scene data a component cannot do its job without. A missing one is reported once per
// component and field, naming the object's path and the field, and the caller goes on without
// it: a renamed object shows up in the log instead of as a button that silently does nothing.
//
//   if (GameObject* box = Require(*this, panel_Dialog, "panel_Dialog")) PopIn(*box);

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/ObjectRef.h"

namespace holdout {

class Component;

// Logs "<Kind> on '<path>': scene data '<field>' is missing" the first time for this component
// and field.
void ReportMissing(const Component& owner, std::string_view field);

template <class T>
T* Require(const Component& owner, const Ref<T>& value, std::string_view field) {
    if (T* target = value.Get()) return target;
    ReportMissing(owner, field);
    return nullptr;
}

// "btn_Level[3]": the name of one entry of a list field.
inline std::string FieldEntry(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// For scene data held as a plain pointer.
template <class T>
T* Require(const Component& owner, T* value, std::string_view field) {
    if (!value) ReportMissing(owner, field);
    return value;
}

}  // namespace holdout
