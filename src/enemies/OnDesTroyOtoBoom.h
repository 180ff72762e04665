#pragma once
// The splitting kind: killed (not merely gone at the goal), it leaves two smaller enemies that
// walk on from where it died.

#include <string>

#include "platform/core/Component.h"

namespace holdout {

class OnDesTroyOtoBoom final : public Component {
public:
    static constexpr int kChildren = 2;

    void OnDestroy() override;

    std::string enemy;  // template of the children
    int Killed = 0;     // set to 1 by the kill sequence
};

}  // namespace holdout
