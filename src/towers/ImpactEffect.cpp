#include "towers/ImpactEffect.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/Pool.h"

namespace holdout {
namespace {
// {"type": "ImpactEffect"} beside a ParticleSystem that plays on awake.
const ComponentRegistration<ImpactEffect> impactEffectRegistration("ImpactEffect");
}  // namespace

void ImpactEffect::Awake() { particles_ = gameObject().GetComponentInChildren<ParticleSystem>(true); }

void ImpactEffect::Update() {
    if (!particles_ || particles_->isStopped()) Pool::Current().Release(gameObject());
}

}  // namespace holdout
