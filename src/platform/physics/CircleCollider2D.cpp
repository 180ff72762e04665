/*
 * Fills a circle collider from template fields and works out its world circle on demand from the
 * object's transform.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": false, "offset": [0, 0]}
const ComponentRegistration<CircleCollider2D> circleCollider2DRegistration("CircleCollider2D", [](CircleCollider2D& c, FieldReader& f) {
    float radius = c.radius();
    if (f.Read("radius", radius)) {
        // A negative radius is reported and not applied, so the collider keeps the radius it had.
        if (radius < 0) f.Fail("radius", "must not be negative");
        else c.SetRadius(radius);
    }
    bool trigger = false;
    if (f.Read("isTrigger", trigger)) c.SetTrigger(trigger);
    Vec2 offset;
    if (f.Read("offset", offset)) c.SetOffset(offset);
});

}  // namespace

Shape2D CircleCollider2D::WorldShape() const {
    const Transform& t = gameObject().transform();
    // Radius 0.5 at world scale (2, -3) gives 0.5 * 3 = 1.5; the sign of a mirrored scale drops
    // out.
    return Shape2D::Circle(CenterAt(t, offset()), WorldRadius(t, radius_));
}

}  // namespace holdout
