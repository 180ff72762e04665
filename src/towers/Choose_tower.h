#pragma once
// The build popup's two buttons, each lit while the level money reaches its fixed price (200
// for the first tower, 300 for the second) and shown switched off otherwise.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class GameManagerBehavior;

class Choose_tower final : public Component {
public:
    static constexpr int kFirstPrice = 200;
    static constexpr int kSecondPrice = 300;

    void Update() override;

    Ref<GameManagerBehavior> gameManager;
    ObjectRef tower1, tower1_off, tower2, tower2_off;
};

}  // namespace holdout
