#pragma once
// Put on every instance the pool builds: which template it came from and whether it is
// waiting in the pool right now.

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace holdout {

class PooledObject final : public Component {
public:
    explicit PooledObject(std::string_view templateName);

    const std::string& templateName() const { return *templateName_; }

private:
    friend class Pool;
    // Every instance of a template names the same one: each distinct name is kept once.
    const std::string* templateName_;
    bool inPool_ = false;
};

}  // namespace holdout
