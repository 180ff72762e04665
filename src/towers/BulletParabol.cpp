#include "towers/BulletParabol.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "towers/AreaHit.h"
#include "towers/DamageTable.h"

namespace holdout {
namespace {
// {"type": "BulletParabol", "damage": 50, "Effect_EF": "ShellExplosion"} beside a trigger on the
// tower-range layer.
const ComponentRegistration<BulletParabol> bulletParabolRegistration("BulletParabol", [](BulletParabol& b, FieldReader& f) {
    Projectile::ReadCommon(b, f);
    f.Read("Effect_EF", b.Effect_EF);
});

// A vector given in the object's own axes, in world axes.
Vec2 ToWorldAxes(Vec2 local, float degrees) {
    float r = degrees * 3.1415927f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {local.x * c - local.y * s, local.x * s + local.y * c};
}

}  // namespace

void BulletParabol::Start() {
    // The rise that gravity takes back over the flight: 9.9 × 0.4 × 0.4.
    constexpr float kDrop = 1.584f;
    vx = (targetPosition.x - startPosition.x) / kFlightTime;
    vy = (targetPosition.y - startPosition.y + kDrop) / kFlightTime;
    damage = TableDamage(gameObject().name(), damage);
    elapse_time = 0;
    isEnemiesDie = false;
}

void BulletParabol::Update() {
    float dt = Time::deltaTime();
    Vec2 step{vx * dt, dt * (vy - kGravity * elapse_time)};
    transform().SetPosition(transform().position() + ToWorldAxes(step, transform().rotation()));
    elapse_time += dt;
    if (elapse_time <= kFlightTime) return;
    if (!isEnemiesDie) Blast();
    Vec2 landed = transform().position();
    Recycle();
    SpawnEffect(Effect_EF, landed);
}

void BulletParabol::Blast() {
    isEnemiesDie = false;
    if (!StillExists(target)) return;
    if (HitAll(enemiesInRange, damage, KillSteps::Shell(), shooter) > 0) isEnemiesDie = true;
}

// The list is kept from the spawn frame on (see BulletArea); a released shell empties it.
void BulletParabol::OnDisable() { enemiesInRange.Clear(); }

void BulletParabol::OnTriggerEnter2D(Collider2D& other) {
    if (enemiesInRange.Enter(other.gameObject())) isEnemiesDie = false;
}

void BulletParabol::OnTriggerExit2D(Collider2D& other) {
    if (enemiesInRange.Exit(other.gameObject())) isEnemiesDie = true;
}

}  // namespace holdout
