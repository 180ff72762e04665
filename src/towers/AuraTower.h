#pragma once
// What the four aura towers share: the enemies inside the range trigger, the aura particles that
// loop while anyone is in range, a tick whenever the interval has passed, and the "Shot" pulse of
// the current level's look. The interval is fixed when the tower starts, from its first level and
// the profile's interval key for its type; a tower taken back from the pool keeps it.

#include "platform/core/Component.h"
#include "towers/EnemyRangeList.h"

namespace holdout {

class Animator;
class ParticleSystem;
class TowerData;

class AuraTower : public Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    EnemyRangeList enemiesInRange;
    float lastShotTime = 0;         // game time of the last tick, seconds
    float getFireRate = 0;          // seconds between ticks
    TowerData* towerData = nullptr;  // on the tower object or one of its children

protected:
    explicit AuraTower(int typeNumber) : typeNumber_(typeNumber) {}

    // One tick on everyone in range; the caller then stamps lastShotTime.
    virtual void Tick() = 0;
    virtual void OnEnemyEntered(GameObject& /*enemy*/) {}
    // Any object tagged "Enemy" leaving, listed or not.
    virtual void OnEnemyLeft(GameObject& /*enemy*/) {}

    int typeNumber() const { return typeNumber_; }
    ParticleSystem* particle() const { return particle_; }

private:
    void ShowVisuals();
    Animator* LevelAnimator() const;

    int typeNumber_;
    ParticleSystem* particle_ = nullptr;  // the aura effect, on the tower or a child
};

}  // namespace holdout
