#pragma once
// The name of a template an enemy spawns (its death effect, money popup, lightning effect):
// every enemy of a kind names the same few, so each distinct name is kept once and the enemies
// point at it. Names are never given back, as there are only as many as the templates say.

#include <string>
#include <string_view>

namespace holdout {

class TemplateName {
public:
    TemplateName();
    explicit TemplateName(std::string_view name);

    const std::string& str() const { return *name_; }
    bool empty() const { return name_->empty(); }

private:
    const std::string* name_;
};

}  // namespace holdout
