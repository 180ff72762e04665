/*
 * Holds the steps projectiles share: a shot is spawned from the pool, aimed by its tower, and
 * recycled at the end of its life. Aim only stores the hand-over; movement and hits are left to
 * the derived kinds.
 */
#include "towers/Projectile.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/Pool.h"

namespace holdout {

void Projectile::Aim(GameObject& enemy, Vec2 start, Vec2 snapshot, DamageSource source) {
    target.Reset(&enemy);
    shooter = std::move(source);
    startPosition = start;
    targetPosition = snapshot;
}

GameObject* Projectile::SpawnShot(std::string_view templateName, Vec2 from, Vec2 to, bool turned) {
    return Pool::Current().Spawn(templateName, from, turned ? AngleTowards(from, to) : 0.0f);
}

float Projectile::AngleTowards(Vec2 from, Vec2 to) {
    // From (0, 0) to (0, 5) this gives 90, and straight left gives 180.
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.1415927f;
}

void Projectile::ReadCommon(Projectile& p, FieldReader& f) {
    f.Read("speed", p.speed);
    f.Read("damage", p.damage);
    // Zero is accepted; only a value below it fails the template.
    if (p.speed < 0) f.Fail("speed", "must not be negative");
}

void Projectile::SpawnEffect(std::string_view templateName, Vec2 at) {
    if (!templateName.empty()) Pool::Current().Spawn(templateName, at);
}

void Projectile::Recycle() {
    // An already inactive shot is skipped, so it is not released again.
    if (gameObject().activeInHierarchy()) Pool::Current().Release(gameObject());
}

}  // namespace holdout
