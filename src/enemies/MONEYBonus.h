#pragma once
// The money popup where an enemy died: a "+N" that drifts upwards, fades and is gone after 0.3
// seconds.

#include "platform/core/Component.h"

namespace holdout {

class MONEYBonus final : public Component {
public:
    static constexpr float kLifetime = 0.3f;   // seconds of game time
    static constexpr float kRiseSpeed = 3.5f;  // world units per second

    void OnEnable() override;
    void Update() override;

    // Puts "+amount" on a popup's text.
    static void Show(GameObject& popup, int amount);

private:
    float age = 0;
};

}  // namespace holdout
