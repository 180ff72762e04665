#pragma once
// What every projectile is handed by the tower that fires it, before its first frame: the enemy
// it is meant for and the start and target points. The target point is a snapshot of where the
// enemy stood when the shot was fired. Both points lie in the projectile template's own depth,
// so they are kept in two dimensions. Projectiles come from the pool and start a fresh life on
// every spawn (their Start runs again).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"
#include "platform/templates/RestartOnReuse.h"
#include "towers/DamageCredit.h"

namespace holdout {

class FieldReader;

class Projectile : public Component, public RestartOnReuse {
public:
    // The tower's hand-over; `source` is who the hits count for.
    void Aim(GameObject& enemy, Vec2 start, Vec2 snapshot, DamageSource source = {});

    // Spawns a projectile template from the pool at `from`, turned to face `to` when `turned`.
    static GameObject* SpawnShot(std::string_view templateName, Vec2 from, Vec2 to, bool turned);
    // Degrees of the direction from `from` to `to`, counter-clockwise from +x.
    static float AngleTowards(Vec2 from, Vec2 to);

    float speed = 10;  // world units per second (the straight bullets)
    int damage = 0;    // per hit; the damage table overrides it for the bullets it names
    ObjectRef target;
    Vec2 startPosition;
    Vec2 targetPosition;
    DamageSource shooter;

    // "speed" and "damage", shared by every projectile kind's template reader.
    static void ReadCommon(Projectile& p, FieldReader& f);

protected:
    // Spawns an effect template at `at`; nothing for an empty name.
    static void SpawnEffect(std::string_view templateName, Vec2 at);
    void Recycle();
};

}  // namespace holdout
