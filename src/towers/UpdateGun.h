#pragma once
// Shows a part only while the level money reaches a price: a tower icon lights up once the
// tower can be paid for.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class GameManagerBehavior;

class UpdateGun final : public Component {
public:
    void Update() override;

    Ref<GameManagerBehavior> gameManager;
    ObjectRef tower;
    int valueGun = 0;
};

}  // namespace holdout
