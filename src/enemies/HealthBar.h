#pragma once
// An enemy's health, on its child "HealthBar": the bar's width follows the share of health left.
// Health is never restored; damage dealers only lower `currentHealth`.

#include <optional>

#include "platform/core/Component.h"

namespace holdout {

class HealthBar final : public Component {
public:
    void Start() override;
    void Update() override;

    // The health bar of an enemy object (on its child "HealthBar"), or null.
    static HealthBar* Of(const GameObject& enemy);

    float maxHealth = 100;
    float currentHealth = 100;

private:
    float originalScale = 1;  // the bar's horizontal scale at full health
    std::optional<float> shownWidth_;  // the horizontal scale last set; none before the first frame
};

}  // namespace holdout
