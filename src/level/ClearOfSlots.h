#pragma once
// Keeps the HUD's bottom parts (the tower bar, NEXT WAVE, the lightning button) off the tower
// slots. The camera comes closer on some screen shapes while the HUD keeps its size, so no one
// spot is free on every level and every screen: each part has its spots in order of preference
// and stands on the first where it, and what hangs on it, leaves every slot whole and keeps clear
// of the parts placed before it. Where no spot does, the first that leaves a finger's reach
// around each slot's middle free; where none does either, its first spot. Placed again whenever
// the screen or the camera changes.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"
#include "platform/render/Rect.h"

namespace holdout {

class RectTransform;

class ClearOfSlots final : public Component {
public:
    struct Spot {
        Vec2 anchor;  // in the HUD, 0..1 each way
        Vec2 offset;  // canvas units from the anchor
    };
    struct Part {
        Ref<RectTransform> rect;  // the part itself, or the point its shown children stand around
        std::vector<Spot> spots;
    };

    void Update() override;

    std::vector<Part> parts;       // placed in this order
    std::vector<ObjectRef> slots;  // the slot markers
    float slotRadius = 0;          // world units around a slot's middle that take its taps

private:
    void PlaceAll();
    bool Clear(const Rect& area, const std::vector<Rect>& taken, float reach) const;

    int width_ = 0, height_ = 0;
    float cameraSize_ = 0;
};

}  // namespace holdout
