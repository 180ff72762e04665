/*
 * Trigger events maintain enemiesInRange, and Update runs the derived class's Tick when the
 * interval is over, then fits particles and animator to whether that list is empty. Start needs a
 * TowerData on the tower or a child, and disables the component if there is none.
 */
#include "towers/AuraTower.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "towers/TowerData.h"
#include "towers/TowerTypes.h"

namespace holdout {

void AuraTower::Awake() { particle_ = gameObject().GetComponentInChildren<ParticleSystem>(true); }

void AuraTower::Start() {
    lastShotTime = Time::time();
    towerData = gameObject().GetComponentInChildren<TowerData>(true);
    if (!towerData) {
        Log::Error("Aura tower '" + gameObject().name() + "' has no TowerData; it stays idle");
        SetEnabled(false);
        return;
    }
    getFireRate = towerData->CurrentLevel().fireRate * IntervalFactor(typeNumber_);
}

void AuraTower::Update() {
    // An empty range restarts the interval too, so a newly entered enemy may wait almost a full
    // one. The stamp is the current time, not the due time, so lateness is not made up: with 1 s
    // between ticks, a tick at 1.02 puts the next one after 2.02.
    if (Time::time() - lastShotTime > getFireRate) {
        Tick();
        lastShotTime = Time::time();
    }
    ShowVisuals();
}

void AuraTower::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    if (particle_) {
        // ShowVisuals switches looping off when the range empties, so it has to be switched on
        // again before playing.
        particle_->loop = true;
        particle_->Play();
    }
    enemiesInRange.Enter(other.gameObject());
    OnEnemyEntered(other.gameObject());
}

void AuraTower::OnTriggerExit2D(Collider2D& other) {
    if (enemiesInRange.Exit(other.gameObject())) OnEnemyLeft(other.gameObject());
}

// While anyone is in range the look pulses; once the range is empty the particles run out and
// the pulse stops.
void AuraTower::ShowVisuals() {
    Animator* animator = LevelAnimator();
    if (!enemiesInRange.empty()) {
        if (animator) animator->SetTrigger("Shot");
        return;
    }
    if (particle_) particle_->loop = false;
    if (animator) animator->SetBool("Shot", false);
}

Animator* AuraTower::LevelAnimator() const {
    if (!towerData) return nullptr;
    GameObject* look = towerData->CurrentLevel().visualization.Get();
    return look ? look->GetComponent<Animator>() : nullptr;
}

}  // namespace holdout
