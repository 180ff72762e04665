/*
 * Start measures the length to cover, the sprite's width and the starting scale, and Update turns
 * them into one stretch, at most one hit and a recycle.
 */
#include "towers/BulletElectric.h"

#include <optional>

#include "enemies/KillSequence.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "towers/EnemyRangeList.h"

namespace holdout {
namespace {
// {"type": "BulletElectric", "damage": 30} beside (or above) the beam's SpriteRenderer.
const ComponentRegistration<BulletElectric> bulletElectricRegistration("BulletElectric", [](BulletElectric& b, FieldReader& f) {
    Projectile::ReadCommon(b, f);
});
}  // namespace

void BulletElectric::Start() {
    distance = Vec2::Distance(startPosition, targetPosition);
    const SpriteRenderer* beam = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    // Update divides by this width, so a missing or zero-width sprite counts as 1.
    maxSide = beam && beam->size.x > 0 ? beam->size.x : 1.0f;
    originalScale = transform().localScale().x;
}

void BulletElectric::Update() {
    Vec2 scale = transform().localScale();
    // Only the horizontal scale changes: with an original scale of 1, a distance of 6 and a width
    // of 2, it becomes 6 / (2 * 3) = 1.
    transform().SetLocalScale({originalScale * distance / (maxSide * 3), scale.y});
    if (StillExists(target)) CreditedHit(shooter, *target.Get(), static_cast<float>(damage), std::nullopt, KillSteps::Beam());
    Recycle();
}

}  // namespace holdout
