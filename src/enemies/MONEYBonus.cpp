/*
 * Runs a money popup that rises and fades over kLifetime seconds. Enabling it resets the age and
 * schedules its removal; each update then advances the age and sets position and opacity from it.
 */
#include "enemies/MONEYBonus.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/templates/ComponentRegistration.h"

namespace holdout {
namespace {
const ComponentRegistration<MONEYBonus> moneyBonusRegistration("MONEYBonus");

void Fade(GameObject& object, float alpha) {
    for (SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) sprite->color.a = alpha;
    for (TextRenderer* text : object.GetComponents<TextRenderer>()) text->color.a = alpha;
    // Recursion gives sprites and texts at every depth the same alpha, replacing their own.
    for (Transform* child : object.transform().children()) Fade(child->gameObject(), alpha);
}

}  // namespace

void MONEYBonus::Show(GameObject& popup, int amount) {
    if (auto* text = popup.GetComponentInChildren<TextRenderer>(true)) text->text = "+" + std::to_string(amount);
}

void MONEYBonus::OnEnable() {
    age = 0;
    Destroy(gameObject(), kLifetime);
}

void MONEYBonus::Update() {
    float dt = Time::deltaTime();
    age += dt;
    Vec2 here = transform().position();
    // The target is recomputed from the current position, so it only sets the direction and the
    // climb does not end at a fixed height.
    transform().SetPosition(Vec2::MoveTowards(here, here + Vec2{0, 10.5f}, kRiseSpeed * dt));
    // Halfway through the lifetime alpha is 0.5; the clamp stops a late frame from going negative.
    float alpha = std::clamp(1 - age / kLifetime, 0.0f, 1.0f);
    Fade(gameObject(), alpha);
}

}  // namespace holdout
