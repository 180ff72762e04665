#pragma once
// Keeps its object on a square grid: every frame the position snaps to the nearest multiple of
// `cell_size` on each axis (a point exactly halfway goes to the even multiple).

#include "platform/core/Component.h"

namespace holdout {

class EditorGrid final : public Component {
public:
    void Start() override;
    void Update() override;

    // The multiple of `cell` nearest to `value`; halfway goes to the even multiple.
    static float Snap(float value, float cell);

    float cell_size = 1;  // world units
    float x = 0, y = 0, z = 0;  // the snapped position
};

}  // namespace holdout
