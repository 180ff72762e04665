#include "level/CameraShake.h"

#include <cmath>

#include "common/RandomCenter.h"
#include "platform/core/Transform.h"
#include "scenekit/Accessibility.h"

namespace holdout {

void CameraShake::OnEnable() { main_ = this; }

void CameraShake::OnDisable() {
    if (main_ == this) main_ = nullptr;
}

void CameraShake::Shake() {
    if (ReducedMotion()) return;  // the player asked for a still screen
    if (!shaking_) {
        originPosition = transform().localPosition();
        originRotation = transform().localRotation();
    }
    shaking_ = true;
    shake_decay = shake_decay_start;
    shake_intensity = shake_intensity_start;
}

void CameraShake::Update() {
    if (!shaking_) return;
    if (shake_intensity <= 0) {
        shaking_ = false;
        transform().SetLocalPosition(originPosition);
        transform().SetLocalRotation(originRotation);
        return;
    }
    RandomCenter& random = RandomCenter::Instance();
    // A point inside the unit disc: the camera moves in the screen's plane only.
    Vec2 offset;
    do {
        offset = {random.GetFloatRange(-1, 1), random.GetFloatRange(-1, 1)};
    } while (offset.SqrLength() > 1);
    transform().SetLocalPosition(originPosition + offset * shake_intensity);
    // The tilt follows the same fading intensity, a few degrees at most.
    float tilt = 0.2f * random.GetFloatRange(-shake_intensity, shake_intensity) * 180.0f;
    transform().SetLocalRotation(originRotation + tilt);
    shake_intensity -= shake_decay;
}

}  // namespace holdout
