#pragma once
// Shows a part only while the level money reaches a price: a tower icon lights up once the
// tower can be paid for. With shape markers on, a lock shows over the icon until then.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class GameManagerBehavior;

class UpdateGun final : public Component {
public:
    void Update() override;

    Ref<GameManagerBehavior> gameManager;
    ObjectRef tower;
    ObjectRef lockMark;
    int valueGun = 0;
};

}  // namespace holdout
