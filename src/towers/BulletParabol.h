#pragma once
// The Canon tower's shell: a ballistic arc that lands on the snapshot point 0.4 s after its first
// frame (gravity 19.8 units/s²), then blasts every enemy in its own trigger, provided the enemy
// it was fired at still exists and the last trigger event was an enemy entering. The tower
// spawns it unrotated; it moves in its own axes.

#include <string>

#include "towers/EnemyRangeList.h"
#include "towers/Projectile.h"

namespace holdout {

class BulletParabol final : public Projectile {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    EnemyRangeList enemiesInRange;
    std::string Effect_EF;   // explosion-effect template
    float vx = 0, vy = 0;    // world units per second at the start
    float elapse_time = 0;   // game seconds since the first frame
    // Set by an enemy leaving the trigger (and by a blast that kills), cleared by one entering:
    // a shell whose latest trigger event was an exit lands without a blast.
    bool isEnemiesDie = false;

    static constexpr float kFlightTime = 0.4f;  // seconds
    static constexpr float kGravity = 19.8f;    // world units per second squared

private:
    void Blast();
};

}  // namespace holdout
