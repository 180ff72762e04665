#include "towers/BulletArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "towers/AreaHit.h"
#include "towers/DamageTable.h"

namespace holdout {
namespace {
// {"type": "BulletArea", "speed": 12, "damage": 120} beside a trigger on the tower-range layer.
const ComponentRegistration<BulletArea> bulletAreaRegistration("BulletArea", [](BulletArea& b, FieldReader& f) {
    Projectile::ReadCommon(b, f);
});
}  // namespace

// The list is not emptied here: the trigger may already have reported enemies in the frame the
// bullet was spawned, before this first frame. A released bullet empties it instead.
void BulletArea::Start() { flight_.Begin(startPosition, targetPosition, Time::time()); }

void BulletArea::Update() {
    Vec2 at = flight_.At(Time::time(), speed);
    transform().SetPosition(at);
    if (at != targetPosition) return;
    if (StillExists(target)) {
        damage = TableDamage(gameObject().name(), damage);
        HitAll(enemiesInRange, damage, KillSteps::Bullet(), shooter);
    }
    Recycle();
}

void BulletArea::OnDisable() { enemiesInRange.Clear(); }

void BulletArea::OnTriggerEnter2D(Collider2D& other) { enemiesInRange.Enter(other.gameObject()); }

void BulletArea::OnTriggerExit2D(Collider2D& other) { enemiesInRange.Exit(other.gameObject()); }

}  // namespace holdout
