#pragma once
// A reusable object described in data (assets/templates/<name>.json): a tree of objects with
// their components. The file is checked completely when it is read, every component's fields
// included, so building an instance later cannot fail.
//
//   { "kind": "Golem", "tag": "Enemy", "scale": [1, 1],
//     "components": [ { "type": "AudioSource", "clip": "sounds/goal.wav", "volume": 0.8 } ],
//     "children": [ { "name": "HealthBar", "active": false, "components": [] } ] }

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/templates/DataError.h"
#include "platform/templates/TemplateNode.h"

namespace holdout {

class Component;
class GameObject;
class Scene;

class Template {
public:
    // Nothing (and the problems in `errors`) when the text is not a good template.
    static std::optional<Template> Parse(const std::string& text, std::string name, std::string file,
                                         std::vector<DataError>& errors);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const TemplateNode& root() const { return root_; }
    // What the game tells its instances apart by (TemplateKind); empty for most.
    const std::string& kind() const { return root_.kind; }
    // "<name>(Clone)", the name every instance carries.
    std::string InstanceName() const { return name_ + "(Clone)"; }

    // A new instance at the root of `scene`. Its components wake only once the whole tree is
    // built, and only when the template's root is active.
    GameObject& Instantiate(Scene& scene, Vec2 position, float rotation) const;

private:
    Template(std::string name, std::string file, std::shared_ptr<const nlohmann::json> document);
    void Build(GameObject& object, const TemplateNode& node) const;
    std::unique_ptr<Component> Make(const TemplateComponent& entry) const;

    std::string name_;
    std::string file_;
    std::shared_ptr<const nlohmann::json> document_;  // the component fields point into it
    TemplateNode root_;
};

}  // namespace holdout
