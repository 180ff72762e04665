#pragma once
// One object of a template as read from its file: transform, components with their fields, and
// the child objects.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Vec2.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/FieldReader.h"

namespace holdout {

struct TemplateComponent {
    std::string type;
    const ComponentRegistry::Kind* kind = nullptr;
    bool enabled = true;
    const nlohmann::json* fields = nullptr;  // inside the owning Template's document
    std::string path;                        // "children[0].components[1]", for messages
    // What the loader read for the first instance, for building the others.
    mutable ReadLog reads;
    mutable bool readsKept = false;
};

struct TemplateNode {
    std::string name;
    std::string kind;  // the root's only: see TemplateKind
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

}  // namespace holdout
