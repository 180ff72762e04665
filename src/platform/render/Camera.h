#pragma once
// An orthographic camera looking at the world down its object's position. `orthographicSize` is
// half the visible height in world units; the visible width follows the screen's aspect ratio.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/Color.h"

namespace holdout {

// The camera's view as it stands, for mapping many points in one frame.
struct CameraView {
    Vec2 eye;  // the camera's world position
    float pixelsPerUnit;
    Vec2 screenCentre;
    Vec2 ToScreen(Vec2 world) const {
        Vec2 offset = (world - eye) * pixelsPerUnit;
        return offset + screenCentre;
    }
};

class Camera final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The camera tagged "MainCamera", else the first enabled one; null when there is none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0.01f ? size : 0.01f; }
    float aspect() const;
    float pixelsPerUnit() const;

    // Screen points are pixels from the bottom-left corner, y up.
    Vec2 WorldToScreenPoint(Vec2 world) const { return view().ToScreen(world); }
    CameraView view() const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;

    Color backgroundColor = Color::Rgb(24, 28, 36);

private:
    float orthographicSize_ = 5;
};

}  // namespace holdout
