/*
 * Flies a shell along an arc for a fixed time, then hurts the tagged objects near its landing
 * point. Start derives the launch velocity from the two template points, Update moves the shell,
 * and the first frame past the flight time calls Explode before destroying the object.
 */
#include "towers/cannon.h"

#include <algorithm>

#include "enemies/HealthBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {
// {"type": "cannon", "damage": 20, "range": 1.5, "startPosition": [0, 0], "targetPosition": [4, 1]}
const ComponentRegistration<cannon> cannonRegistration("cannon", [](cannon& c, FieldReader& f) {
    Projectile::ReadCommon(c, f);
    f.Read("range", c.range);
    f.Read("startPosition", c.startPosition);
    f.Read("targetPosition", c.targetPosition);
    f.Read("explore", c.explore);
});
}  // namespace

void cannon::Start() {
    elapse_time = 0;
    vx = (targetPosition.x - startPosition.x + 0.8f) / kFlightTime;
    // 3.564 is the height gravity takes during the flight, 0.5 * 19.8 * 0.6 * 0.6, so it has to
    // change with kGravity or kFlightTime. From (0, 0) to (4, 1), vx is 4.8 / 0.6 = 8 and vy is
    // 4.564 / 0.6, about 7.6.
    vy = (targetPosition.y - startPosition.y + 3.564f) / kFlightTime;
}

void cannon::Update() {
    if (auto* sprite = gameObject().GetComponentInChildren<SpriteRenderer>(true)) sprite->visible = true;
    float dt = Time::deltaTime();
    // Uses the time flown before this frame, so elapse_time must be advanced after the move.
    transform().SetPosition(transform().position() + Vec2{vx * dt, dt * (vy - kGravity * elapse_time)});
    elapse_time += dt;
    if (elapse_time <= kFlightTime || gameObject().destroyPending()) return;
    Explode();
    Destroy(gameObject());
}

// Only the shell's own landing blasts: a scene closing around it destroys it without one.
void cannon::Explode() const {
    Vec2 at = transform().position();
    for (GameObject* object : GameObject::FindGameObjectsWithTag("nonfly")) {
        // An object exactly at the range is spared.
        if (Vec2::Distance(object->transform().position(), at) >= range) continue;
        if (HealthBar* health = HealthBar::Of(*object)) health->currentHealth -= std::max(damage, 0);  // a negative hit never heals
    }
}

}  // namespace holdout
