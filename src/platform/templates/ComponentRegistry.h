#pragma once
// Every component kind that templates may name, by its type name. A kind registers itself from
// its own source file with a ComponentRegistration, so adding a kind touches nothing else.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace holdout {

class FieldReader;

class ComponentRegistry {
public:
    struct Kind {
        std::function<std::unique_ptr<Component>()> create;
        // Reads the template's fields into a new component before it is attached to an object:
        // it may set members only, never reach for gameObject().
        std::function<void(Component&, FieldReader&)> load;
    };

    static ComponentRegistry& Global();

    void Register(std::string typeName, Kind kind);
    const Kind* Find(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

private:
    std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace holdout
