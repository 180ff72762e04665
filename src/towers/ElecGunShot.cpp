/*
 * Each frame picks the enemy in range with the shortest way left to the goal and, when a shot is
 * due, fires the current level's beam at it. Start must run first, as it sets up the targeting
 * that Update relies on.
 */
#include "towers/ElecGunShot.h"

#include <limits>

#include "enemies/MoveEnemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/Pool.h"
#include "towers/BulletElectric.h"
#include "towers/TowerData.h"

namespace holdout {
namespace {
// {"type": "ElecGunShot"} beside TowerData, a range trigger and an AudioSource with the shot.
const ComponentRegistration<ElecGunShot> elecGunShotRegistration("ElecGunShot");
}  // namespace

void ElecGunShot::Start() {
    StartTargeting();
    // Taken from the level the tower has at this moment, or 0 without TowerData.
    getFireRate = towerData ? towerData->CurrentLevel().fireRate : 0;
}

void ElecGunShot::Update() {
    GameObject* enemy = ClosestToGoal();
    // The shot timing is asked about only when there is a target.
    if (enemy && ShotDue()) Shoot(*enemy);
}

// Enemies without a MoveEnemy are passed over. The comparison is strict, so of equals the first in
// the list wins: distances 4, 2.5 and 2.5 choose the second enemy. Null when nobody qualifies.
GameObject* ElecGunShot::ClosestToGoal() const {
    GameObject* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < enemiesInRange.size(); ++i) {
        GameObject* enemy = enemiesInRange.At(i);
        const MoveEnemy* walker = enemy ? enemy->GetComponent<MoveEnemy>() : nullptr;
        if (!walker) continue;
        float left = walker->distanceToGoal();
        if (left < best) {
            best = left;
            chosen = enemy;
        }
    }
    return chosen;
}

void ElecGunShot::Shoot(GameObject& enemy) {
    if (!towerData) return;
    // Read at every shot, so an upgraded tower fires its new level's bullet from the next shot on.
    const std::string& bullet = towerData->CurrentLevel().bullet;
    Vec2 from = transform().position(), at = enemy.transform().position();
    GameObject* shot = Projectile::SpawnShot(bullet, from, at, true);
    if (!shot) return;
    auto* beam = shot->GetComponent<BulletElectric>();
    // A shot that cannot be aimed goes straight back to the pool, and no sound plays for it.
    if (!beam) {
        Log::Error("'" + bullet + "' fired by " + gameObject().name() + " has no BulletElectric");
        Pool::Current().Release(*shot);
        return;
    }
    beam->Aim(enemy, from, at, DamageSource::Of(*towerData));
    if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->Play();
}

}  // namespace holdout
