#include "enemies/MONEYBonus.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/templates/ComponentRegistration.h"

namespace holdout {
namespace {
const ComponentRegistration<MONEYBonus> registration("MONEYBonus");
}  // namespace

void MONEYBonus::OnEnable() {
    age = 0;
    Destroy(gameObject(), kLifetime);
}

void MONEYBonus::Update() {
    float dt = Time::deltaTime();
    age += dt;
    Vec2 here = transform().position();
    transform().SetPosition(Vec2::MoveTowards(here, here + Vec2{0, 10.5f}, kRiseSpeed * dt));
    float alpha = std::clamp(1 - age / kLifetime, 0.0f, 1.0f);
    for (Transform* part : transform().children())
        if (auto* sprite = part->gameObject().GetComponent<SpriteRenderer>()) sprite->color.a = alpha;
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->color.a = alpha;
}

}  // namespace holdout
