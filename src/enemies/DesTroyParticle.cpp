/*
 * Looks up the particle system once, at wake, and polls it every frame afterwards; an object
 * without one is destroyed on its first update.
 */
#include "enemies/DesTroyParticle.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/templates/ComponentRegistration.h"

namespace holdout {
namespace {
const ComponentRegistration<DesTroyParticle> desTroyParticleRegistration("DesTroyParticle");
}  // namespace

void DesTroyParticle::Awake() {
    p = gameObject().GetComponentInChildren<ParticleSystem>(true);
    if (p) p->Play();
}

void DesTroyParticle::Update() {
    if (!p || p->isStopped()) Destroy(gameObject());
}

}  // namespace holdout
