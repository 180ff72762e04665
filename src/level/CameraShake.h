#pragma once
// Shakes the main camera when the level loses health: a random offset and tilt that fade out,
// then the camera returns to where it was. Not with reduced motion.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace holdout {

class CameraShake final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The shake of the main camera, or null.
    static CameraShake* Main() { return main_; }

    // A new hit restarts the intensity; the rest position stays the one before the first hit.
    void Shake();
    bool shaking() const { return shaking_; }

    float shake_decay_start = 0.002f;      // intensity lost per frame
    float shake_intensity_start = 0.03f;   // world units of offset at the start

private:
    static inline CameraShake* main_ = nullptr;
    float shake_decay = 0;
    float shake_intensity = 0;
    Vec2 originPosition;
    float originRotation = 0;
    bool shaking_ = false;
};

}  // namespace holdout
