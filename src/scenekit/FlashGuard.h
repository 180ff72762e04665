#pragma once
// On a flash or a burst of light: while the player has asked for reduced motion, the object's
// picture stays hidden each time it is shown; whatever shows and hides it goes on as before.

#include "platform/core/Component.h"

namespace holdout {

class FlashGuard final : public Component {
public:
    void OnEnable() override;
};

}  // namespace holdout
