/*
 * Shifts the layers every frame according to how far this object moved sideways since the last
 * one; Start records the first position so the first Update has a baseline.
 */
#include "menus/BackgroundParallax.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace holdout {

void BackgroundParallax::Start() { _lastPosition = transform().position(); }

void BackgroundParallax::Update() {
    Vec2 current = transform().position();
    float dx = _lastPosition.x - current.x;
    // Capped at 1 so a long frame cannot carry a layer past its target.
    float fraction = std::min(1.0f, Time::deltaTime() * Smoothing);
    for (std::size_t i = 0; i < Backgrounds.size(); ++i) {
        GameObject* layer = Backgrounds[i].Get();
        if (!layer) continue;
        Vec2 at = layer->transform().position();
        // With scale 1 and factor 0.5, a dx of 2 puts layer 2's target 4 units away.
        float target = at.x + dx * ParallaxScale * (static_cast<float>(i) * ParallaxReductionFactor + 1);
        layer->transform().SetPosition({at.x + (target - at.x) * fraction, at.y});
    }
    _lastPosition = current;
}

}  // namespace holdout
