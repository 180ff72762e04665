#pragma once
// A pooled one-off effect (a bullet's impact, a shell's explosion): its particle system plays on
// every spawn, and the effect goes back to the pool once the last particle is gone.

#include "platform/core/Component.h"

namespace holdout {

class ParticleSystem;

class ImpactEffect final : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    ParticleSystem* particles_ = nullptr;
};

}  // namespace holdout
