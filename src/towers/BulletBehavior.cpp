/*
 * Moves the bullet along the flight begun in Start and ends it in one of two ways: Update calls
 * Arrive at the target point, or the timer calls TurnOffBullet. Both give the bullet to Recycle,
 * and Start zeroes hit so that the next arrival counts.
 */
#include "towers/BulletBehavior.h"

#include "enemies/KillSequence.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "towers/DamageTable.h"
#include "towers/EnemyRangeList.h"

namespace holdout {
namespace {
// {"type": "BulletBehavior", "speed": 60, "damage": 8, "Effect_BulletDestroy": "BulletImpact"}
const ComponentRegistration<BulletBehavior> bulletBehaviorRegistration("BulletBehavior", [](BulletBehavior& b, FieldReader& f) {
    Projectile::ReadCommon(b, f);
    f.Read("Effect_BulletDestroy", b.Effect_BulletDestroy);
});
}  // namespace

void BulletBehavior::Awake() { sprite_ = gameObject().GetComponentInChildren<SpriteRenderer>(true); }

void BulletBehavior::Start() {
    flight_.Begin(startPosition, targetPosition, Time::time());
    hit = 0;
    // Routines end with the bullet's release, so a reused bullet never inherits an old life's timer.
    StartRoutine(TurnOffLater());
}

void BulletBehavior::Update() {
    Vec2 at = flight_.At(Time::time(), speed);
    transform().SetPosition(at);
    // This exact comparison relies on the flight returning the target point itself at its end, not
    // a position close to it.
    bool landed = at == targetPosition;
    if (landed && hit == 0) Arrive();
    // This also runs after Arrive has recycled the bullet, so its sprite is left at the landed
    // order.
    if (sprite_) sprite_->sortingOrder = landed ? kSortingLanded : kSortingFlying;
}

void BulletBehavior::Arrive() {
    GameObject* enemy = StillExists(target) ? target.Get() : nullptr;
    // Taken before the hit, since a kill may remove the enemy. The effect appears where the enemy
    // is now, or at the snapshot point if it is gone.
    Vec2 effectAt = enemy ? enemy->transform().position() : targetPosition;
    if (enemy) {
        damage = TableDamage(gameObject().name(), damage);
        CreditedHit(shooter, *enemy, static_cast<float>(damage), 0.8f, KillSteps::Bullet());
    }
    ++hit;
    SpawnEffect(Effect_BulletDestroy, effectAt);
    Recycle();
}

Routine BulletBehavior::TurnOffLater() {
    co_await WaitForSeconds{kLifetime};
    TurnOffBullet();
}

void BulletBehavior::TurnOffBullet() {
    if (!gameObject().activeInHierarchy()) return;
    Recycle();
    if (sprite_) sprite_->sortingOrder = kSortingLanded;
}

}  // namespace holdout
