#pragma once
// A one-off effect (an enemy's death): plays its particle system and removes itself once the
// last particle is gone.

#include "platform/core/Component.h"

namespace holdout {

class ParticleSystem;

class DesTroyParticle final : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    ParticleSystem* p = nullptr;
};

}  // namespace holdout
