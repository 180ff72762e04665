#pragma once
// The kind a template gives its instances ("kind" at the top of its file), for the game to
// choose behaviour by instead of by the instance's name.

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace holdout {

class GameObject;

class TemplateKind final : public Component {
public:
    explicit TemplateKind(std::string kind) : kind_(std::move(kind)) {}
    const std::string& kind() const { return kind_; }

private:
    std::string kind_;
};

// The kind of the template `object` was built from; empty when it has none.
std::string_view InstanceKind(const GameObject& object);

}  // namespace holdout
