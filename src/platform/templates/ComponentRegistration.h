#pragma once
// Registers a component kind under its template name. Put one at namespace scope in the kind's
// own source file:
//
//   namespace {
//   const ComponentRegistration<BulletBehavior> bulletBehaviorRegistration("BulletBehavior", [](BulletBehavior& b, FieldReader& f) {
//       f.Read("speed", b.speed);
//       f.Read("damage", b.damage);
//   });
//   }
//
// The linker keeps that file only when the program uses something else from it, or when its
// library is linked whole: libraries whose kinds are named only in templates are listed in
// HOLDOUT_TEMPLATE_KINDS, and holdout_link_whole links them into the programs that load templates.

#include <functional>
#include <memory>
#include <string>

#include "platform/templates/ComponentRegistry.h"

namespace holdout {

template <class T>
class ComponentRegistration {
public:
    using Load = std::function<void(T&, FieldReader&)>;

    explicit ComponentRegistration(std::string typeName, Load load = {}) {
        ComponentRegistry::Kind kind;
        kind.create = [] {
            auto component = std::make_unique<T>();
            component->template BuiltAs<T>();
            return component;
        };
        if (load) kind.load = [load](Component& c, FieldReader& fields) { load(static_cast<T&>(c), fields); };
        ComponentRegistry::Global().Register(std::move(typeName), std::move(kind));
    }
};

}  // namespace holdout
