#include "enemies/HealthBar.h"

#include "platform/core/GameObject.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "HealthBar", "maxHealth": 60}: an enemy starts with full health unless "currentHealth" says otherwise.
const ComponentRegistration<HealthBar> healthBarRegistration("HealthBar", [](HealthBar& bar, FieldReader& f) {
    if (f.Read("maxHealth", bar.maxHealth)) bar.currentHealth = bar.maxHealth;
    f.Read("currentHealth", bar.currentHealth);
    if (bar.maxHealth <= 0) f.Fail("maxHealth", "must be above 0");
});

}  // namespace

HealthBar* HealthBar::Of(const GameObject& enemy) {
    Transform* bar = enemy.transform().Find("HealthBar");
    return bar ? bar->gameObject().GetComponent<HealthBar>() : nullptr;
}

void HealthBar::Start() {
    originalScale = transform().localScale().x;
    shownWidth_.reset();
}

// Only this bar sets its width: one unchanged since the last frame needs no write.
void HealthBar::Update() {
    float width = currentHealth / maxHealth * originalScale;
    if (width == shownWidth_) return;
    Vec2 scale = transform().localScale();
    transform().SetLocalScale({width, scale.y});
    shownWidth_ = width;
}

}  // namespace holdout
