#pragma once
// Put on every instance the pool builds: which template it came from and whether it is
// waiting in the pool right now.

#include <string>

#include "platform/core/Component.h"

namespace holdout {

class PooledObject final : public Component {
public:
    explicit PooledObject(std::string templateName) : templateName_(std::move(templateName)) {}

    const std::string& templateName() const { return templateName_; }

private:
    friend class Pool;
    std::string templateName_;
    bool inPool_ = false;
};

}  // namespace holdout
