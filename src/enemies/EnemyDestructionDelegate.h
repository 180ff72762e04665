#pragma once
// Tells whoever keeps an enemy in a list (towers, area bullets, the lightning strike) that the
// enemy is going, so that the list can drop it.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace holdout {

class EnemyDestructionDelegate final : public Component {
public:
    void OnDestroy() override;

    // Raised with the enemy object as it is destroyed.
    Event<GameObject&> enemyDelegate;
};

}  // namespace holdout
